#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/node.h"

namespace platform {

/// Drawn objects that move, fade and go together. Widgets derive from it.
class Group : public Node {
public:
    explicit Group(Placement placement);
    ~Group() override;

    /// Makes a `T(Placement, arguments...)` on top of this group's children.
    template <std::derived_from<Node> T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return make<T>(std::forward<Arguments>(arguments)...);
    }

    /// The same for braced options: `group.add<Rect>({.width = 10, .height = 10})`.
    template <std::derived_from<Node> T>
    T& add(typename T::Options&& options)
    {
        return make<T>(std::move(options));
    }

    /// And with a context before them: `group.add<Button>(ui, {.label = {.text = "ok"}})`.
    template <std::derived_from<Node> T, class Context>
    T& add(Context& context, typename T::Options&& options)
    {
        return make<T>(context, std::move(options));
    }

    /// Moves an object here, on top or at a position counted from 0 at the back. It keeps its x and y.
    void insert(Node& node);
    void insertAt(std::size_t position, Node& node);

    /// Back to front. Copy it before inserting or removing while walking it.
    [[nodiscard]] const std::vector<Node*>& children() const;
    void removeChildren();

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    [[nodiscard]] std::optional<Bounds> localBounds() const override;
    [[nodiscard]] const Group* asGroup() const final { return this; }
    [[nodiscard]] virtual bool clipsChildren() const { return false; }

protected:
    void applySize(std::optional<double> width, std::optional<double> height) override;

private:
    friend class Node;

    template <class T, class... Arguments>
    T& make(Arguments&&... arguments)
    {
        T* node = new T(Placement{stage(), this}, std::forward<Arguments>(arguments)...);
        adopt(std::unique_ptr<Node>{node});
        return *node;
    }

    void adopt(std::unique_ptr<Node> node);

    std::vector<Node*> children_; ///< Owned.
    mutable std::optional<Bounds> childBounds_;
    mutable bool areChildBoundsKnown_ = false;
};

/// A group with a size of its own, centred on its origin, that clips drawing and hits.
class Container : public Group {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    Container(Placement placement, const Options& options);

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    [[nodiscard]] std::optional<Bounds> localBounds() const final;
    [[nodiscard]] bool clipsChildren() const final { return true; }

protected:
    void applySize(std::optional<double> width, std::optional<double> height) override;
};

} // namespace platform
