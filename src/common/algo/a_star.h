#pragma once

#include "engine/core/math.h"

#include <array>
#include <functional>
#include <optional>
#include <stack>
#include <unordered_map>
#include <vector>

namespace Kavo::Common::AStar {

struct ANode {
    /// These two are for the caller's score function.
    Engine::Vec3 Pos{0};
    float Cost = 0;
    /// An entry may be null.
    std::vector<ANode*> Nexts;
    /// Not 0: blocked.
    std::uint32_t Taken = 0;
    /// Written by the search.
    float Score = 0;
};

/// Rows of nodes that point at each other: it may be moved, but not copied or resized.
template <class Node>
using Grid = std::vector<std::vector<Node>>;

/// A best-first search. A node keeps the score with which it was first reached.
class AStar {
public:
    using ScoreFunc = std::function<float(const ANode& node, const ANode& goal)>;
    /// The first step on top, the goal at the bottom; the start is left out.
    using Path = std::stack<ANode*>;

    /// None when there is no way, or `limit` nodes have been taken without finding it.
    std::optional<Path> Calc(ANode& s_node, ANode& e_node, const ScoreFunc& score_func, int limit);

    /// Odd rows lie half a unit to the right. Neighbours run round from the upper right.
    template <std::derived_from<ANode> Node = ANode>
    static Grid<Node> MakeHexNodes(int max_x, int max_y, float hex_w, float hex_h) {
        Grid<Node> grid(max_y);
        for (auto& row : grid)
            row.resize(max_x);
        Arrange(grid, [&](Node& node, int column, int row) {
            const int odd = row % 2;
            const glm::ivec2 half{max_x / 2, max_y / 2};
            node.Pos = {column * hex_w - half.x + odd * 0.5f, 0, row * hex_h - half.y};
            for (const glm::ivec2 step :
                 {glm::ivec2{odd, -1}, {1, 0}, {odd, 1}, {odd - 1, 1}, {-1, 0}, {odd - 1, -1}}) {
                const glm::ivec2 at = glm::ivec2(column, row) + step;
                const bool inside = at.x >= 0 && at.x < max_x && at.y >= 0 && at.y < max_y;
                node.Nexts.push_back(inside ? &grid[at.y][at.x] : nullptr);
            }
        });
        return grid;
    }

    /// There are no such grids: both give none.
    template <std::derived_from<ANode> Node = ANode>
    static std::optional<Grid<Node>> MakeOctNodes(int, int, float, float) {
        return std::nullopt;
    }
    template <std::derived_from<ANode> Node = ANode>
    static std::optional<Grid<Node>> MakeTetrNodes(int, int, float, float) {
        return std::nullopt;
    }

    /// Calls `arrange_func(node, column, row)` row by row.
    template <class Node, class Func>
    static void Arrange(Grid<Node>& nodes, Func arrange_func) {
        for (int row = 0; row < std::ssize(nodes); ++row) {
            for (int column = 0; column < std::ssize(nodes.front()); ++column)
                arrange_func(nodes[row].at(column), column, row);
        }
    }

private:
    Path routeTo(ANode& goal) const;

    /// Reached and not yet taken, in the order reached.
    std::vector<ANode*> mOpenSet;
    /// For every node reached, open or closed, where from; null for the start.
    std::unordered_map<ANode*, ANode*> mRouteDic;
};

} // namespace Kavo::Common::AStar
