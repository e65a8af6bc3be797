/*
 * Shapes text with Qt: it finds the font, breaks the text into lines, places them in a box and
 * keeps the glyph runs. `shape` first looks in a cache under a key made of the options that affect
 * the layout. On a miss it cleans the text, asks `State` for a font and passes both to `layOut`.
 * Fonts come from files where there are any, and a name without one falls back to the system font.
 */
#include "platform/display/internal/typesetter.h"

#include <map>

#include <QCache>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

#include "platform/display/internal/glyphs.h"
#include "platform/services/files.h"

namespace platform {
namespace {

constexpr int charactersRemembered = 60'000;
// Added to each text's length as its cost in the cache. A label of 10 characters costs 50, so
// about 1,200 such labels fit in the 60,000.
constexpr int costOfAnyText = 40;
constexpr double endlessLine = 1e6;
constexpr double largestFontSize = 2000;

struct Face {
    QString family;
    QString style;
    int weight = QFont::Normal;
};

/// Qt keeps fonts for the whole process and would add a file twice, so this record is as wide as the process too.
std::optional<Face> registerFont(const std::string& path)
{
    static std::map<std::string, std::optional<Face>> registered;
    // A path that fails to load is recorded as empty too, so it is not tried again.
    const auto [entry, isNew] = registered.try_emplace(path);
    if (isNew) {
        const QString file = QString::fromStdString(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        if (!families.isEmpty())
            entry->second = Face{.family = families.front()};
    }
    return entry->second;
}

// Errs on the side of yes, since a yes only adds a fallback family. An emoji beyond U+FFFF is
// stored as two surrogates, which lie above the limit, so it is found without being decoded.
bool mayHoldEmoji(const QString& text)
{
    constexpr char16_t firstSymbol = 0x203C;
    return std::ranges::any_of(
        text, [](QChar unit) { return unit.unicode() >= firstSymbol && unit.category() != QChar::Other_PrivateUse; });
}

ShapedText layOut(const QString& text, const QFont& font, std::optional<double> width, Align align,
                  const QByteArray& identity)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Without a given width the box is as wide as the text, so spaces at the end of a line must
    // count.
    if (!width)
        option.setFlags(QTextOption::IncludeTrailingSpaces);

    QTextLayout layout{text, font};
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Must be set before the next line is created, because it decides where this line ends.
        line.setLineWidth(width.value_or(endlessLine));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // The named font alone sets the lines, so that an emoji does not push them apart.
    const QFontMetricsF metrics{font};
    const double lineHeight = std::ceil(metrics.height());
    const double boxWidth = width.value_or(std::ceil(widest));
    const double share = shareOfSpareRoom(align);
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        // Taking off the line's own ascent puts every baseline at the same step. If the font's
        // ascent is 15 and an emoji raises the line's to 18, the first line is placed at -3 and
        // its baseline is still at 15. Across, a line of 60 centred in a box of 100 starts at 20.
        line.setPosition({roundHalfUp((boxWidth - line.naturalTextWidth()) * share),
                          index * lineHeight + roundHalfUp(metrics.ascent()) - line.ascent()});
    }

    // A text without lines still gets the height of one.
    const double height = std::max(1, layout.lineCount()) * lineHeight;
    const double left = (boxWidth - widest) * share;
    return {.size = {boxWidth, height},
            .written = {left, 0, left + widest, height},
            .glyphs = std::make_shared<const Glyphs>(Glyphs{layout.glyphRuns(), font.pixelSize(), identity})};
}

} // namespace

struct Typesetter::State {
    std::optional<std::string> pathOf(const std::string& name) const
    {
        const FileName file{"fonts/" + name + ".ttf"};
        return files.exists(file) ? files.path(file) : std::nullopt;
    }

    std::optional<Face> load(const std::string& name) const
    {
        const auto path = pathOf(name);
        auto face = path ? registerFont(*path) : std::nullopt;
        if (face) {
            // The files of one family differ only in style and weight.
            const QRawFont file{QString::fromStdString(*path), 16};
            face->style = file.styleName();
            face->weight = file.weight();
        }
        return face;
    }

    // The result is remembered under the name asked for, even when it is the fallback, so a font
    // without a file is looked up once. The reference stays good because a `std::map` does not
    // move its entries.
    const Face& face(const std::string& name)
    {
        if (const auto known = faces.find(name); known != faces.end())
            return known->second;

        Face found;
        if (name == systemFont)
            found = load("Roboto-Regular").value_or(Face{.family = "Roboto"});
        else if (name == systemFontBold)
            found = load("Roboto-Bold").value_or(Face{.family = "Roboto", .weight = QFont::Bold});
        else if (const auto loaded = load(name))
            found = *loaded;
        else
            found = face(std::string{systemFont});
        return faces.emplace(name, found).first->second;
    }

    QFont font(const std::string& name, int pixelSize, bool needsEmoji)
    {
        const Face& chosen = face(name);
        QStringList families{chosen.family};
        // The emoji family comes second, so the chosen font still draws the characters that it
        // has.
        if (const auto path = needsEmoji ? pathOf("NotoColorEmoji") : std::nullopt) {
            if (const auto emoji = registerFont(*path))
                families.append(emoji->family);
        }

        QFont font{families};
        font.setStyleName(chosen.style);
        font.setWeight(static_cast<QFont::Weight>(chosen.weight));
        font.setPixelSize(pixelSize);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    }

    // Held by reference, so it must outlive the typesetter.
    const Files& files;
    std::map<std::string, Face> faces;
    // Holds shared pointers, so a text pushed out of the cache lives on for whoever still uses it.
    QCache<QByteArray, std::shared_ptr<const ShapedText>> shaped{charactersRemembered};
};

Typesetter::Typesetter(const Files& files) : state_(new State{files}) {}

Typesetter::~Typesetter() = default;

std::shared_ptr<const ShapedText> Typesetter::shape(const Text::Options& options)
{
    // Kept between 1 and 2000: a size of 0 becomes 1, and 5000 becomes 2000.
    const int pixelSize = static_cast<int>(std::max(1.0, std::min(roundHalfUp(options.fontSize), largestFontSize)));
    // An absent width compares as less than 0, so absent, zero and negative all mean that lines
    // are not wrapped.
    const std::optional<double> width = options.width > 0 ? options.width : std::nullopt;
    // Colour and height are left out, so texts that differ only in these share one shape. Anything
    // new that affects the layout must be added here, or a wrong shape is returned.
    const QByteArray key = QByteArray::fromStdString(options.font + '\n' + std::to_string(pixelSize) + '\n' +
                                                     std::to_string(width.value_or(0)) + '\n' +
                                                     std::to_string(static_cast<int>(options.align)) + options.text);
    if (const auto* known = state_->shaped.object(key))
        return *known;

    QString text = QString::fromStdString(options.text).remove(u'\r').replace(u'\t', u' ');
    const QFont font = state_->font(options.font, pixelSize, mayHoldEmoji(text));
    // `QTextLayout` breaks a line at this character, not at a plain newline.
    text.replace(u'\n', QChar::LineSeparator);
    const auto result = std::make_shared<const ShapedText>(layOut(text, font, width, options.align, key));
    // The cache owns the new pointer and deletes it at once if the cost exceeds the whole budget.
    // `result` is a share of its own, so returning it works either way.
    state_->shaped.insert(key, new std::shared_ptr{result}, costOfAnyText + text.size());
    return result;
}

} // namespace platform
