#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QStaticText>

#include "platform/testing/test_platform.h"

/// The list that the benchmarks scroll: cards of a rounded photo and three lines of text, on an Android phone.
namespace bench {

inline constexpr int cardCount = 200;
inline constexpr int cardPitch = 600;

/// Where the list stands at a frame of a steady scroll that starts over at its end.
[[nodiscard]] int scrollOffset(int frame);

[[nodiscard]] QImage blankScreen();

[[nodiscard]] std::string jpegBytes(int width, int height);

/// Stores a JPEG file of the given size.
platform::FileName storePhoto(platform::TestPlatform& phone, const std::string& name, int width, int height);

/// Adds card number `index`, with its top at `top`.
void addCard(platform::Group& parent, int index, double top, const platform::FileName& photo);
void addBackground(platform::Stage& stage);
void paintFrame(platform::TestPlatform& phone, QImage& screen, platform::PictureDecoding decoding);

/// The same list with no tree: the least that QPainter can be asked to do for it.
class DirectCardList {
public:
    DirectCardList(platform::TestPlatform& phone, const platform::FileName& photo);

    void paint(QImage& screen, int offset) const;

private:
    QFont font_;
    QImage picture_;
    std::vector<QStaticText> lines_;
};

} // namespace bench
