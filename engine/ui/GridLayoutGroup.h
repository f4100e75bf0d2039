/*
 * Declares the grid layout's settings, their enums with name tables, and the four layout
 * overrides. Setters pass through SetProperty, and both SetLayout overrides share one private
 * method that is told the axis. The horizontal pass has to come first, because it gives the
 * children the anchors and size on which the vertical pass builds.
 */
#pragma once
// GridLayoutGroup: places children in cells of one size, filling rows (or columns) from a
// start corner. The number of columns comes from the constraint: fixed, or as many as fit the
// group's width (flexible).
#include "engine/data/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    void Serialize(engine::Archive& ar);
    // The numbers carry meaning: the remainder by 2 selects right and the quotient by 2 selects
    // lower, so renumbering would break SetCellsAlongAxis.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    // The unnamed parameter only selects the overload by enum type. The table is static because
    // the returned span points into it after the call ends.
    friend std::span<const engine::EnumName<Corner>> EnumNames(Corner) {
        static constexpr engine::EnumName<Corner> names[] = {{Corner::UpperLeft, "UpperLeft"},
                                                             {Corner::UpperRight, "UpperRight"},
                                                             {Corner::LowerLeft, "LowerLeft"},
                                                             {Corner::LowerRight, "LowerRight"}};
        return names;
    }
    // The direction filled first: Horizontal completes a row before starting the next, Vertical
    // completes a column.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    friend std::span<const engine::EnumName<Axis>> EnumNames(Axis) {
        static constexpr engine::EnumName<Axis> names[] = {{Axis::Horizontal, "Horizontal"},
                                                           {Axis::Vertical, "Vertical"}};
        return names;
    }
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    friend std::span<const engine::EnumName<Constraint>> EnumNames(Constraint) {
        static constexpr engine::EnumName<Constraint> names[] = {
            {Constraint::Flexible, "Flexible"},
            {Constraint::FixedColumnCount, "FixedColumnCount"},
            {Constraint::FixedRowCount, "FixedRowCount"}};
        return names;
    }

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { SetProperty(startCorner_, c); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { SetProperty(startAxis_, a); }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) { SetProperty(cellSize_, v); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) { SetProperty(spacing_, v); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetProperty(constraint_, c); }
    int ConstraintCount() const { return constraintCount_; }
    // Values below 1 are raised to 1, since the count is used as a divisor.
    void SetConstraintCount(int n) { SetProperty(constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    // Positions on both axes are written here, so running only the horizontal pass leaves children
    // sized but not moved.
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    // These initial values are repeated as the third arguments in Serialize; change both together.
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    // Ignored while the constraint is Flexible.
    int constraintCount_ = 2;
};

}  // namespace engine::ui
