#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/display/input.h"
#include "platform/display/transition.h"

namespace platform {

class Canvas;
class Group;
class Stage;
struct StageParts;

/// The first argument of every drawn object's constructor. Only `Group::add` makes one, so every object is owned by
/// the tree and already stands in its parent while its constructor runs.
class Placement {
    friend class Group;
    friend class Node;
    friend struct StageParts;

    Placement(Stage& stage, Group* parent) : stage_(&stage), parent_(parent) {}

    Stage* stage_;
    Group* parent_;
};

/// A drawn object. A reference to one is good until the end of the event in which it is removed, and until then using
/// a removed object is harmless; keep a `Ref` across events.
class Node {
public:
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Ends when the object is removed. It owns the object's listeners and transitions.
    Lifetime lifetime;

    [[nodiscard]] Stage& stage() const;
    [[nodiscard]] Group* parent() const;

    /// Where the anchor lies in the parent.
    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void translate(double deltaX, double deltaY);

    /// The size before this object's own scale and rotation. A plain group's cannot be set.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);

    /// From 0 (left, top) to 1 (right, bottom).
    [[nodiscard]] double anchorX() const;
    [[nodiscard]] double anchorY() const;
    void setAnchorX(double anchor);
    void setAnchorY(double anchor);
    void setAnchor(double anchorX, double anchorY);

    [[nodiscard]] double xScale() const;
    [[nodiscard]] double yScale() const;
    void setScale(double xScale, double yScale);

    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees);

    [[nodiscard]] double alpha() const;
    void setAlpha(double alpha);
    [[nodiscard]] bool isVisible() const;
    void setVisible(bool visible);

    /// Lets touches hit the object while it is hidden or wholly transparent.
    [[nodiscard]] bool isHitTestable() const;
    void setHitTestable(bool hitTestable);

    /// The box on the screen, and in the parent's coordinates, with scale, rotation and half of the stroke.
    [[nodiscard]] Bounds contentBounds() const;
    [[nodiscard]] Bounds boundsInParent() const;
    [[nodiscard]] Point localToContent(Point local) const;
    [[nodiscard]] Point contentToLocal(Point onScreen) const;

    void toFront();
    void toBack();
    void remove();
    [[nodiscard]] bool isRemoved() const;

    /// A listener answers true to consume the event.
    Handle onTouch(std::function<bool(const TouchEvent&)> listener);
    Handle onTap(std::function<bool(const TapEvent&)> listener);
    Handle onWheel(std::function<bool(const WheelEvent&)> listener);

    /// Keeps touches and taps from whatever lies behind or around the object.
    void swallowTouches();

    /// Called once when the object or an ancestor is removed, just before `lifetime` ends. Not called when the whole
    /// stage is cleared.
    Handle onRemoved(std::function<void()> listener);

    Handle animate(Transition transition);
    void cancelTransitions();

    // For painting and hit testing. Boxes are in the object's own coordinates.

    [[nodiscard]] Transform transformToParent() const;
    [[nodiscard]] Transform transformToScreen() const;

    /// What the object takes up, half of its stroke included; nothing for an empty group.
    [[nodiscard]] virtual std::optional<Bounds> localBounds() const;

    /// A box that the object fills so that nothing shows through it, its own alpha aside.
    [[nodiscard]] virtual std::optional<Bounds> opaqueBounds() const { return std::nullopt; }

    [[nodiscard]] virtual const Group* asGroup() const { return nullptr; }
    virtual void paintOn(Canvas&) const {}

protected:
    explicit Node(Placement placement);

    /// The box that the size and the anchor give.
    [[nodiscard]] Bounds anchoredBox() const;

    /// What `setWidth`, `setHeight` and `setSize` come down to.
    virtual void applySize(std::optional<double> width, std::optional<double> height);

    /// Asks for a new frame if the object can be seen.
    void markForPainting() const;

    /// Sets a property that changes how the object is painted, but not where.
    template <class Value>
    void changeLooks(Value& property, const Value& value)
    {
        if (property == value)
            return;
        markForPainting();
        property = value;
        markForPainting();
    }

    /// Sets a property that the object's bounds depend on.
    template <class Value>
    void changeGeometry(Value& property, const Value& value)
    {
        if (property == value)
            return;
        changeLooks(property, value);
        forgetAncestorBounds();
    }

private:
    friend class Group;
    friend class Stage;
    friend class TouchRouter;
    struct Listeners;

    void forgetAncestorBounds() const;
    [[nodiscard]] Listeners& listeners();
    void detach();
    void collectSubtree(std::vector<Node*>& nodes);
    void takeOffStage(bool tellsListeners);

    Stage& stage_;
    Group* parent_;
    Point position_;
    Size size_;
    Point anchor_{0.5, 0.5};
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool isVisible_ = true;
    bool isHitTestable_ = false;
    bool isRemoved_ = false;
    bool isOwnedByTree_ = false;
    std::unique_ptr<Listeners> listeners_;
};

} // namespace platform
