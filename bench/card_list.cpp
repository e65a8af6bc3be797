/*
 * Provides one list of cards in two forms, as a tree of platform nodes and as plain QPainter
 * calls, so that the cost of the first can be held against the second. Both take their measures
 * and texts from the constants and helpers at the top, so a change there reaches both, while a
 * change to addCard or DirectCardList alone makes the comparison unequal. The photo has to be
 * stored on the test phone before either form can show it.
 */
#include "card_list.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPainter>

#include "platform/display/picture.h"

namespace bench {
namespace {

constexpr QSize screenSize{1080, 2340};
// The picture and its two margins fill the width: 42 + 996 + 42 = 1080.
constexpr QSize pictureSize{996, 420};
constexpr int margin = 42;
constexpr int cornerRadius = 24;
constexpr int fontSize = 42;
constexpr int linesPerCard = 3;
constexpr int linePitch = 52;
constexpr int pixelsPerFrame = 37;

// `line` must be 0 to 2, as it indexes the array unchecked.
std::string lineText(int card, int line)
{
    constexpr const char* beginnings[] = {"Pizzeria Pod Żółtą Różą ", "Pizza, makarony, sałatki, ul. Długa ",
                                          "Dostawa 45 min, od zł "};
    return beginnings[line] + std::to_string(card);
}

// Relative to the card's top: 428, 480 and 532. The last line's pitch ends at 584, within the
// cardPitch of 600.
int lineTop(int line)
{
    return pictureSize.height() + 8 + line * linePitch;
}

} // namespace

int scrollOffset(int frame)
{
    // The furthest offset is kept below 200 * 600 - 2340 = 117660, so the screen stays filled with
    // cards. At 37 pixels a frame, frame 3180 is back at exactly 0.
    return frame * pixelsPerFrame % (cardCount * cardPitch - screenSize.height());
}

QImage blankScreen()
{
    return {screenSize, QImage::Format_RGB32};
}

std::string jpegBytes(int width, int height)
{
    QImage photo{width, height, QImage::Format_RGB32};
    for (int y = 0; y < height; ++y) {
        // qRgb keeps the low eight bits of each channel, so the gradients repeat in a large photo:
        // red is 255 at x = 1023 and 0 again at x = 1024.
        for (int x = 0; x < width; ++x)
            photo.setPixel(x, y, qRgb(x / 4, y / 4, x ^ y));
    }
    QBuffer bytes;
    photo.save(&bytes, "JPEG");
    return bytes.data().toStdString();
}

platform::FileName storePhoto(platform::TestPlatform& phone, const std::string& name, int width, int height)
{
    const platform::FileName file{name, platform::Directory::temporary};
    phone.files().write(file, jpegBytes(width, height));
    return file;
}

void addCard(platform::Group& parent, int index, double top, const platform::FileName& photo)
{
    auto& card = parent.add<platform::Group>();
    card.setPosition(margin, top);
    card.add<platform::Picture>({.file = photo,
                                 .width = pictureSize.width(),
                                 .height = pictureSize.height(),
                                 .anchorX = 0,
                                 .anchorY = 0,
                                 .cornerRadius = cornerRadius});
    for (int line = 0; line < linesPerCard; ++line) {
        card.add<platform::Text>({.text = lineText(index, line),
                                  .y = static_cast<double>(lineTop(line)),
                                  .anchorX = 0,
                                  .anchorY = 0,
                                  .font = "Quicksand-Regular",
                                  .fontSize = fontSize,
                                  .color = platform::black});
    }
}

void addBackground(platform::Stage& stage)
{
    stage.root().add<platform::Rect>({.width = stage.width(), .height = stage.height(), .anchorX = 0, .anchorY = 0});
}

void paintFrame(platform::TestPlatform& phone, QImage& screen, platform::PictureDecoding decoding)
{
    QPainter painter{&screen};
    phone.surface().paint(painter, decoding);
}

DirectCardList::DirectCardList(platform::TestPlatform& phone, const platform::FileName& photo)
    : picture_(pictureSize, QImage::Format_ARGB32_Premultiplied)
{
    const auto pathOf = [&](const platform::FileName& file) {
        return QString::fromStdString(phone.files().path(file).value());
    };
    font_.setFamilies(QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(pathOf({"fonts/Quicksand-Regular.ttf"}))));
    font_.setPixelSize(fontSize);
    font_.setStyleStrategy(QFont::NoSubpixelAntialias);

    // A new QImage holds undefined pixels, and the area outside the rounded corners is never
    // painted, so it must be cleared first.
    picture_.fill(Qt::transparent);
    QPainter painter{&picture_};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Scaling and rounding happen once here, so that paint() has only a finished image to copy.
    painter.setBrush(QImage{pathOf(photo)}.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(picture_.rect(), cornerRadius, cornerRadius);

    for (int line = 0; line < cardCount * linesPerCard; ++line)
        lines_.emplace_back(QString::fromStdString(lineText(line / linesPerCard, line % linesPerCard)))
            .prepare({}, font_);
}

void DirectCardList::paint(QImage& screen, int offset) const
{
    QPainter painter{&screen};
    painter.fillRect(screen.rect(), Qt::white);
    painter.setFont(font_);
    // Visits just the cards that touch the screen. At offset 1300 on a screen 2340 high it starts
    // with card 2, whose top is at -100, and ends with card 6, as 3600 is below 3640 and 4200 is
    // not.
    for (int card = offset / cardPitch; card < cardCount && card * cardPitch < offset + screen.height(); ++card) {
        const int top = card * cardPitch - offset;
        painter.drawImage(margin, top, picture_);
        for (int line = 0; line < linesPerCard; ++line)
            painter.drawStaticText(margin, top + lineTop(line), lines_[card * linesPerCard + line]);
    }
}

} // namespace bench
