#include "app_framework/resources/strings.h"

#include <stdexcept>

namespace app_framework {

namespace {

void copyOver(StringTable& target, const StringTable& source)
{
    for (const auto& [key, value] : source)
        target.insert_or_assign(key, value);
}

template <class Value>
const Value* lookUp(const StringTable& table, std::string_view key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : std::get_if<Value>(&found->second);
}

} // namespace

void Strings::setDefaultLanguage(const std::string& code, StringTable texts)
{
    if (code.empty())
        return;
    languages_[code] = std::move(texts);
    defaultLanguage_ = code;
}

void Strings::addLanguage(const std::string& code, const StringTable& texts)
{
    if (!code.empty())
        copyOver(languages_[code], texts);
}

void Strings::setLanguage(const std::string& code)
{
    if (!defaultLanguage_)
        throw std::logic_error("Set up default language first. setDefaultLanguage(language_code, strings_table)");
    if (!languages_.contains(code))
        throw std::logic_error("Add language first. use addLanguage(language_code) method");
    copyOver(active_, languages_.at(*defaultLanguage_));
    copyOver(active_, languages_.at(code));
}

std::vector<std::string> Strings::getLanguages() const
{
    std::vector<std::string> codes;
    for (const auto& [code, texts] : languages_)
        codes.push_back(code);
    return codes;
}

std::string Strings::getKey(std::string_view key) const
{
    return findKey(key).value_or("");
}

std::optional<std::string> Strings::findKey(std::string_view key) const
{
    const auto* text = lookUp<std::string>(active_, key);
    return text ? std::optional{*text} : std::nullopt;
}

StringList Strings::getList(std::string_view key) const
{
    const auto* list = lookUp<StringList>(active_, key);
    return list ? *list : StringList{};
}

} // namespace app_framework
