#include "app_framework/data/observable_model.h"

#include <array>
#include <stdexcept>

#include "app_framework/framework.h"

namespace app_framework {
namespace {

constexpr auto wrongKeyOrType = "Wrong key or type";

const char* nameOf(ModelType type)
{
    constexpr std::array names{"number", "string", "boolean", "table", "function"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace

ModelType ModelValue::type() const
{
    using enum ModelType;
    constexpr std::array byAlternative{number, string, boolean, table, table, table, function};
    return byAlternative.at(content_.index());
}

ObservableModel::ObservableModel(Printer& print, const Schema& schema) : print_(print)
{
    for (const auto& [key, type] : schema)
        entries_.emplace(key, Entry{type});
}

const std::optional<ModelValue>& ObservableModel::get(const std::string& key) const
{
    if (!entries_.contains(key))
        refuseKey(key);
    return entries_.at(key).value;
}

void ObservableModel::set(const std::string& key, const ModelValue& value)
{
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.what_type != value.type())
        refuseValue(key, value);
    // The value may be a part of the one that it replaces.
    const ModelValue change = value;
    found->second.value = change;
    notify(found->second, change);
}

void ObservableModel::add(const std::string& key, const ModelValue& amount)
{
    Entry& entry = entryOf(key);
    const ModelValue change = amount;
    if (entry.what_type == ModelType::table) {
        if (!entry.value)
            entry.value.emplace(ModelValue::List{});
        auto* list = std::get_if<ModelValue::List>(&entry.value->content_);
        if (!list)
            refuseValue(key, change);
        list->push_back(change);
    } else if (entry.what_type == ModelType::number) {
        if (change.type() != ModelType::number)
            refuseValue(key, change);
        entry.value.emplace((entry.value ? entry.value->as<double>() : 0) + change.as<double>());
    }
    notify(entry, change);
}

void ObservableModel::addBinding(const std::string& key, Binding binding)
{
    entryOf(key).propertyChange = std::move(binding);
}

void ObservableModel::addBindings(const std::string& key, Binding binding)
{
    entryOf(key).propertyChange2.push_back(std::move(binding));
}

void ObservableModel::removeBinding(const std::string& key)
{
    entryOf(key).propertyChange = {};
}

void ObservableModel::removeBindings(const std::string& key)
{
    entryOf(key).propertyChange2.clear();
}

void ObservableModel::setBinding(const std::string& key, Binding binding)
{
    addBinding(key, std::move(binding));
    print_("Warrning: this method is old. Please use addBinding(key)");
}

void ObservableModel::setBindings(const std::string& key, Binding binding)
{
    addBindings(key, std::move(binding));
    print_("Warrning: this method is old. Please use addBindings(key)");
}

ModelValue::Record ObservableModel::getTable() const
{
    ModelValue::Record table;
    for (const auto& [key, entry] : entries_) {
        if (!entry.value)
            continue;
        if (const auto* nested = std::get_if<ModelValue::Model>(&entry.value->content_); nested && *nested)
            table.emplace(key, (*nested)->getTable());
        else
            table.emplace(key, *entry.value);
    }
    return table;
}

ObservableModel::Entry& ObservableModel::entryOf(const std::string& key)
{
    if (!entries_.contains(key))
        refuseKey(key);
    return entries_.at(key);
}

void ObservableModel::refuseKey(const std::string& key) const
{
    print_({"Key,type: ", key, std::nullopt});
    throw std::invalid_argument(wrongKeyOrType);
}

void ObservableModel::refuseValue(const std::string& key, const ModelValue& value) const
{
    const auto found = entries_.find(key);
    print_({"provided: Key,type: ", key, nameOf(value.type())});
    print_({"base: type:", found == entries_.end() ? "nil" : nameOf(found->second.what_type)});
    throw std::invalid_argument(wrongKeyOrType);
}

/// It works on copies, since a binding may change the model or its bindings.
void ObservableModel::notify(const Entry& entry, const ModelValue& change)
{
    const std::vector<Binding> listed = entry.propertyChange2;
    if (const Binding single = entry.propertyChange; single && entry.value)
        single(ModelValue(*entry.value));
    for (const Binding& binding : listed)
        binding(change);
}

ObservableModel Framework::Model(const ObservableModel::Schema& schema) const
{
    return {print, schema};
}

} // namespace app_framework
