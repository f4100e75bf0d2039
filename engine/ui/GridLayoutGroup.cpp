/*
 * Lays out children as a grid of equally sized cells and reports the size that grid needs. The two
 * CalculateLayoutInput methods turn the child count and the constraint into column and row counts,
 * then into sizes. SetCellsAlongAxis later sizes the children on axis 0 and positions them on axis
 * 1. In flexible mode the height depends on the current width of the rect, so the width must be
 * settled before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Rounds up, so a partly filled last row still counts: 7 children in 3 columns give (7 + 2) / 3 =
// 3 rows. A divisor of zero or less yields 0 instead of dividing.
int CeilDiv(int n, int d) {
    return d <= 0 ? 0 : (n + d - 1) / d;
}

// Cells of size `cell` and gap `gap` that fit in `space`.
int FitCount(float space, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    // The last cell has no gap after it, so one gap is added to the space before dividing: 320
    // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 stops float rounding
    // from dropping a cell that fits exactly. At least 1 is returned even when no cell fits,
    // because callers divide by the result.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Flexible mode can shrink to one column but prefers a roughly square grid: 10 children
        // give ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(Padding().Horizontal());
    // Each column counts as cell plus gap, then the one trailing gap is taken off: padding 20,
    // cells of 100, gaps of 10 and 3 columns give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width the rect has now, so a later change of width can alter the row count and
        // needs a new calculation. With room for 3 columns, 7 children need 3 rows.
        const float width = GetRectTransform()->GetRect().width;
        const int columns = FitCount(width - Padding().Horizontal(), cellSize_.x, spacing_.x);
        minRows = CeilDiv(n, columns);
    }
    const float space = Padding().Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    // Minimum and preferred height are the same, since the row count is already decided here.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; positions need both axes.
    if (axis == 0) {
        for (RectTransform* child : children) {
            tracker_.Add(child, DrivenAnchoredPositionX | DrivenAnchoredPositionY | DrivenAnchorMinX |
                                    DrivenAnchorMinY | DrivenAnchorMaxX | DrivenAnchorMaxY |
                                    DrivenSizeDeltaX | DrivenSizeDeltaY);
            // Both anchors go to the same point and the anchored position is passed back
            // unchanged; the vertical pass replaces it.
            child->SetPlacement(Vector2(0, 1), Vector2(0, 1), child->AnchoredPosition(), cellSize_);
        }
        return;
    }
    const Vector2 size = GetRectTransform()->GetRect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // With no more children than columns the single row set above stands; 7 children in 3
        // columns take 3 rows.
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = FitCount(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
        cellsY = FitCount(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // Splits the corner number into a horizontal and a vertical flag: LowerRight is 3, giving 1
    // and 1, while LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really used, so alignment moves the filled block and not the empty
        // room: 2 children where 5 columns fit give actualX = 2 and actualY = 1. The inner max
        // keeps the upper bound at 1 or more when there are no children, as std::clamp requires.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perMainAxis)));
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the used block: with 3 columns, x = 0 becomes 2, so an
        // incomplete last row gathers at the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine::ui

namespace engine::ui {

void GridLayoutGroup::Serialize(Archive& ar) {
    LayoutGroup::Serialize(ar);
    ar.Field("_startCorner", startCorner_, Corner::UpperLeft);
    ar.Field("_startAxis", startAxis_, Axis::Horizontal);
    ar.Field("_cellSize", cellSize_, Vector2(100.0f, 100.0f));
    ar.Field("_spacing", spacing_, Vector2(0.0f, 0.0f));
    ar.Field("_constraint", constraint_, Constraint::Flexible);
    ar.Field("_constraintCount", constraintCount_, 2);
    // Loading bypasses SetConstraintCount, so its lower limit is applied again; a count of 0 would
    // reach the modulo in SetCellsAlongAxis as a divisor.
    if (ar.IsReading() && constraintCount_ < 1) constraintCount_ = 1;
}

}  // namespace engine::ui
