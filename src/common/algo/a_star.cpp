/*
 * Finds a path by repeatedly taking the reached node with the lowest score and reaching its free
 * neighbours, then follows the recorded origins back from the goal. Each search resets its own
 * records, but scores stay in the caller's nodes.
 */
#include "common/algo/a_star.h"

namespace Kavo::Common::AStar {

std::optional<AStar::Path> AStar::Calc(ANode& s_node, ANode& e_node, const ScoreFunc& score_func, int limit) {
    s_node.Score = 0;
    mOpenSet = {&s_node};
    mRouteDic = {{&s_node, nullptr}};

    for (; limit > 0 && !mOpenSet.empty(); --limit) {
        // From the back, so that the newest wins among equals.
        ANode* const best = *std::ranges::min_element(mOpenSet.rbegin(), mOpenSet.rend(), {}, &ANode::Score);
        if (best == &e_node)
            return routeTo(e_node);
        std::erase(mOpenSet, best);
        for (ANode* next : best->Nexts) {
            // The emplace fails for a node already reached, which therefore keeps its first origin
            // and score.
            if (next && next->Taken == 0 && mRouteDic.emplace(next, best).second) {
                next->Score = score_func(*next, e_node) + best->Score;
                mOpenSet.push_back(next);
            }
        }
    }
    return std::nullopt;
}

AStar::Path AStar::routeTo(ANode& goal) const {
    Path path;
    for (ANode* node = &goal; mRouteDic.at(node); node = mRouteDic.at(node))
        path.push(node);
    return path;
}

} // namespace Kavo::Common::AStar
