#include "platform/core/encoding.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace platform {
namespace {

QByteArray toBytes(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

std::string percentEncode(std::string_view text)
{
    return toBytes(text).toPercentEncoding().toStdString();
}

std::string percentDecode(std::string_view text)
{
    // Qt would turn a "%" that begins no escape into garbage; here it stands for itself.
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const QByteArray digits = text[at] == '%' ? toBytes(text.substr(at + 1, 2)) : QByteArray{};
        const QByteArray byte = QByteArray::fromHex(digits);
        if (digits.size() == 2 && byte.toHex() == digits.toLower()) {
            decoded += byte.front();
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string sha1(std::string_view bytes)
{
    return QCryptographicHash::hash(toBytes(bytes), QCryptographicHash::Sha1).toHex().toStdString();
}

} // namespace platform
