#include "app_framework/utils/helper.h"

#include "platform/platform.h"
#include "platform/services/random.h"

namespace app_framework {

namespace {

constexpr std::string_view idSymbols = "ABCDEFGHJKMNPRTUWXYZ123456789";
constexpr int idAttempts = 20;

std::string drawId(platform::Random& random, int length)
{
    std::string id;
    for (int position = 1; position <= length; ++position) {
        const bool isDash = position == 9 || position == 14 || position == 19 || position == 24;
        id += isDash ? '-' : idSymbols[random.between(0, static_cast<int>(idSymbols.size()) - 1)];
    }
    return id;
}

} // namespace

Helper::Helper(platform::Platform& platform) : measurer_(platform.stage), random_(platform.random) {}

std::optional<VersionOrder> Helper::compareVersions(std::string_view a, std::string_view b)
{
    if (a.empty() && b.empty())
        return std::nullopt;
    return ui_framework::Helper::compareVersions(a, b);
}

std::vector<std::string> Helper::splitString(std::optional<std::string_view> text, std::string_view separator,
                                             std::vector<std::string> out)
{
    if (!text)
        return {};
    return ui_framework::Helper::splitString(*text, separator, std::move(out));
}

double Helper::getTextHeight(double fontSize, std::string_view font, int lines, std::string_view cacheKey)
{
    return measurer_.getRowsHeight(fontSize, font, lines, cacheKey);
}

std::optional<std::string> Helper::guidGenerate(int length)
{
    for (int attempt = 0; attempt < idAttempts; ++attempt) {
        if (const auto [id, isNew] = usedIds_.insert(drawId(random_, length)); isNew)
            return *id;
    }
    return std::nullopt;
}

} // namespace app_framework
