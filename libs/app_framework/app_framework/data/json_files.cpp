#include "app_framework/data/json_files.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/services/files.h"
#include "ui_framework/libs/helper.h"

namespace app_framework {

using nlohmann::json;
using platform::Directory;
using ui_framework::CryptMode;

JsonFiles::JsonFiles(platform::Files& files, std::string passPhrase) : files_(files), passPhrase_(std::move(passPhrase))
{
}

bool JsonFiles::saveTableAsFile(const json& record, const std::string& fileName, bool scramble,
                                const std::optional<std::string>& passPhrase)
{
    if (record.is_null() || fileName.empty())
        throw std::invalid_argument("source table and file name is required");

    // Text from outside may be broken UTF-8, which must not cost the whole record.
    std::string text = record.dump(-1, ' ', false, json::error_handler_t::replace);
    if (scramble)
        text = ui_framework::Helper::cryptWithKey(text, passPhrase.value_or(passPhrase_), CryptMode::scramble);
    return files_.write({fileName, Directory::documents}, text);
}

std::optional<json> JsonFiles::loadFileAsTable(const std::string& fileName, bool scrambled,
                                               const std::optional<std::string>& passPhrase) const
{
    auto text = files_.read({fileName, Directory::resources});
    if (!text)
        text = files_.read({fileName, Directory::documents});
    if (!text)
        return std::nullopt;

    if (scrambled)
        text = ui_framework::Helper::cryptWithKey(*text, passPhrase.value_or(passPhrase_), CryptMode::unscramble);
    json record = json::parse(*text, nullptr, false);
    if (!record.is_structured())
        return std::nullopt;
    return std::make_optional(std::move(record));
}

void JsonFiles::deleteTempFiles()
{
    for (const std::string& name : files_.list(Directory::temporary))
        files_.remove({name, Directory::temporary});
}

} // namespace app_framework
