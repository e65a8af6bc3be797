#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app_framework {

class ObservableModel;
class Printer;

/// A table is a list, a record or another model.
enum class ModelType { number, string, boolean, table, function };

/// Anything that a model can hold.
class ModelValue {
public:
    using List = std::vector<ModelValue>;
    using Record = std::map<std::string, ModelValue>;
    using Model = std::shared_ptr<ObservableModel>;
    using Function = std::function<void()>;

    ModelValue(double number) : content_(number) {}
    ModelValue(int number) : ModelValue(static_cast<double>(number)) {}
    ModelValue(const char* text) : content_(std::string{text}) {}
    ModelValue(std::string text) : content_(std::move(text)) {}
    ModelValue(std::same_as<bool> auto flag) : content_(flag) {}
    ModelValue(List list) : content_(std::move(list)) {}
    ModelValue(Record record) : content_(std::move(record)) {}
    ModelValue(Model model) : content_(std::move(model)) {}
    ModelValue(Function function) : content_(std::move(function)) {}

    [[nodiscard]] ModelType type() const;

    /// Throws unless the value is a `T`: `double`, `std::string`, `bool` or one of the four above.
    template <class T>
    [[nodiscard]] const T& as() const
    {
        return std::get<T>(content_);
    }

private:
    friend class ObservableModel;

    std::variant<double, std::string, bool, List, Record, Model, Function> content_;
};

/// A record whose keys and their types are fixed when it is made, and which calls a key's bindings at every `set` and
/// `add`, changed or not. A key outside the schema or a value of another type throws and changes nothing.
class ObservableModel {
public:
    using Schema = std::map<std::string, ModelType>;
    using Binding = std::function<void(const ModelValue&)>;

    ObservableModel(Printer& print, const Schema& schema);

    /// Nothing while the key is unset.
    [[nodiscard]] const std::optional<ModelValue>& get(const std::string& key) const;
    void set(const std::string& key, const ModelValue& value);
    /// Appends to a list or adds to a number. The single binding hears the whole value, the others the amount.
    void add(const std::string& key, const ModelValue& amount);

    /// A key has one single binding, which a later one replaces, and a list of further bindings.
    void addBinding(const std::string& key, Binding binding);
    void addBindings(const std::string& key, Binding binding);
    void removeBinding(const std::string& key);
    void removeBindings(const std::string& key);

    /// The older names of `addBinding` and `addBindings`.
    void setBinding(const std::string& key, Binding binding);
    void setBindings(const std::string& key, Binding binding);

    /// The values that are set, with nested models as plain records.
    [[nodiscard]] ModelValue::Record getTable() const;

private:
    struct Entry {
        ModelType what_type;
        std::optional<ModelValue> value;
        Binding propertyChange;
        std::vector<Binding> propertyChange2;
    };

    [[nodiscard]] Entry& entryOf(const std::string& key);
    [[noreturn]] void refuseKey(const std::string& key) const;
    [[noreturn]] void refuseValue(const std::string& key, const ModelValue& value) const;
    static void notify(const Entry& entry, const ModelValue& change);

    Printer& print_;
    std::map<std::string, Entry> entries_;
};

} // namespace app_framework
