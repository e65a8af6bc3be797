/*
 * Converts between UTC seconds and calendar fields through Qt, using the zone that setZone stored
 * or the machine's own while none is set. toLocal and fromLocal share that choice, so both
 * directions follow the same rules. Dates that Qt cannot represent come back as default values,
 * not as exceptions.
 */
#include "platform/services/system_clock.h"

#include <stdexcept>

#include <QDateTime>
#include <QTimeZone>

namespace platform {

struct SystemClock::Zone {
    QTimeZone rules;
};

Timestamp SystemClock::now() const
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

LocalTime SystemClock::toLocal(Timestamp time) const
{
    const qint64 seconds = time.time_since_epoch().count();
    const QDateTime local =
        zone_ ? QDateTime::fromSecsSinceEpoch(seconds, zone_->rules) : QDateTime::fromSecsSinceEpoch(seconds);
    if (!local.isValid())
        return {};
    const QDate date = local.date();
    const QTime clock = local.time();
    // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7.
    return {
        date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second(), date.dayOfWeek() % 7 + 1};
}

Timestamp SystemClock::fromLocal(const LocalTime& time) const
{
    // The carrying is done in UTC, where every day has 24 hours.
    const QDate day = QDate{time.year, 1, 1}.addMonths(time.month - 1).addDays(qint64{time.day} - 1);
    const QDateTime carried =
        day.startOfDay(Qt::UTC).addSecs((qint64{time.hour} * 60 + time.minute) * 60 + time.second);
    const QDateTime local =
        zone_ ? QDateTime{carried.date(), carried.time(), zone_->rules} : QDateTime{carried.date(), carried.time()};
    if (local.isValid())
        return Timestamp{std::chrono::seconds{local.toSecsSinceEpoch()}};
    // A year that QDate rejects, such as 0, ends here as the epoch.
    if (!carried.isValid())
        return {};

    // An hour that the change to summer time skips: it counts on from the winter time before it.
    const QDateTime dayBefore = carried.addDays(-1);
    // In Warsaw, 02:30 on 31 March 2024 is skipped. The day before has an offset of 3600 seconds,
    // so the result is 01:30 UTC, which is 03:30 summer time.
    const int offset = zone_ ? zone_->rules.offsetFromUtc(dayBefore) : dayBefore.toLocalTime().offsetFromUtc();
    return Timestamp{std::chrono::seconds{carried.toSecsSinceEpoch() - offset}};
}

bool SystemClock::knowsZone(const std::string& name)
{
    return QTimeZone{QByteArray::fromStdString(name)}.isValid();
}

void SystemClock::setZone(const std::string& name)
{
    const QTimeZone rules{QByteArray::fromStdString(name)};
    if (!rules.isValid())
        throw std::invalid_argument("unknown time zone: " + name);
    // Replaced after the check, so a name that throws leaves the former zone in force.
    zone_ = std::make_shared<const Zone>(Zone{rules});
}

} // namespace platform
