/*
 * Keeps badge counts in a tree whose paths come from splitting names at "|". root_ is an unnamed
 * level above the path: the segment "Root" is its child, so root_ counts the inserted names but
 * gets no badge count. Inserting and deleting keep passCnt and enCnt in step along a path, and
 * SearchNode accepts only nodes where an inserted name ends. Count changes go from the top of the
 * path down to the target, running each node's callbacks on the way.
 */
#include "game/ui/RedPointTree.h"

#include "engine/core/ServiceSlot.h"
#include "engine/platform/Log.h"
#include "game/model/DataHub.h"
#include "game/ui/RedPointNames.h"

namespace seatwise {

RedPointTree& RedPointTree::Inst() {
    std::unique_ptr<RedPointTree>& tree = DataHub::Current().RedPoints;
    if (!tree) tree = std::make_unique<RedPointTree>();
    return *tree;
}

RedPointTree* RedPointTree::Existing() {
    DataHub* hub = engine::ServiceSlot<DataHub>::Get();
    return hub ? hub->RedPoints.get() : nullptr;
}

void RedPointTree::ResetInst() {
    // Registered callbacks go with the tree, so a badge that outlives the reset has to register
    // again.
    DataHub::Current().RedPoints.reset();
}

RedPointTree::RedPointTree() {
    Init();
}

void RedPointTree::Init() {
    root_ = std::make_shared<RedPointNode>("Root");
    // "Root" is itself in the list, so its node gets an enCnt of 1 and can be found by name. After
    // the loop its passCnt is 4, one for itself and three for its children.
    for (std::string_view name : RedPointNames::NodeList)
        InsterNode(name);
}

// "Root|WeekTask|3" has bars at 4 and 13 and gives "Root", "WeekTask", "3". Adjacent bars give an
// empty segment, which is kept.
std::vector<std::string> RedPointTree::Split(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = name.find('|', start);
        parts.emplace_back(
            name.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::shared_ptr<RedPointNode> RedPointTree::InsterNode(std::string_view name) {
    if (name.empty()) return nullptr;
    // Refusing duplicates keeps enCnt at 0 or 1, so a single DeleteNode undoes an insertion. An
    // inner node with enCnt 0 passes this test and can still become an end node.
    if (SearchNode(name, false)) {
        engine::LogInfo("你已经插入了该节点{}", name);
        return nullptr;
    }
    std::shared_ptr<RedPointNode> node = root_;
    node->passCnt += 1;
    for (const std::string& segment : Split(name)) {
        auto& child = node->children[segment];
        if (!child) child = std::make_shared<RedPointNode>(segment);
        node = child;
        node->passCnt += 1;
    }
    node->enCnt += 1;
    return node;
}

std::shared_ptr<RedPointNode> RedPointTree::SearchNode(std::string_view name, bool isCreat) {
    if (name.empty()) return nullptr;
    std::shared_ptr<RedPointNode> node = root_;
    for (const std::string& segment : Split(name)) {
        auto it = node->children.find(segment);
        if (it == node->children.end()) {
            node = nullptr;
            break;
        }
        node = it->second;
    }
    // A complete path is not enough: with only "A|B" inserted, "A" exists as an inner node but is
    // not found until it is inserted itself.
    if (node && node->enCnt > 0) return node;
    return isCreat ? InsterNode(name) : nullptr;
}

void RedPointTree::DeleteNode(std::string_view name) {
    // A successful search proves that each segment exists, so the find calls below need no check
    // for end().
    if (!SearchNode(name, false)) return;
    root_->passCnt -= 1;
    std::shared_ptr<RedPointNode> node = root_;
    for (const std::string& segment : Split(name)) {
        auto it = node->children.find(segment);
        std::shared_ptr<RedPointNode> child = it->second;
        child->passCnt -= 1;
        // passCnt covers the names ending at this node or below it, so 0 means the whole subtree
        // is unused. Deleting "Root|Skin" from the starting tree takes "Root" from 4 to 3 and
        // "Skin" from 1 to 0, which erases it.
        if (child->passCnt == 0) {
            // No other name passes through: prune the whole branch.
            node->children.erase(it);
            return;
        }
        node = child;
    }
    // Reached only when other names still run through the end node; it stays as an inner node.
    node->enCnt -= 1;
}

void RedPointTree::ChangeRedPointCnt(std::string_view name, int delta) {
    std::shared_ptr<RedPointNode> target = SearchNode(name, true);
    if (!target) return;
    // Clamping comes before the walk so that the ancestors lose exactly what the target loses: a
    // count of 2 with delta -5 takes 2 from each node on the path.
    if (delta < 0 && target->redpoinCnt + delta < 0) delta = -target->redpoinCnt;
    std::shared_ptr<RedPointNode> node = root_;
    for (const std::string& segment : Split(name)) {
        // Looked up afresh each step: a callback may have changed the tree.
        auto it = node->children.find(segment);
        if (it == node->children.end()) return;
        node = it->second;
        node->redpoinCnt += delta;
        // Iterates over a copy, because a callback may add or remove callbacks on this same node.
        const std::vector<RedPointNode::Callback> callbacks = node->updateCb;
        for (const auto& cb : callbacks) {
            if (cb.fn) cb.fn(node->redpoinCnt);
        }
    }
}

void RedPointTree::SetRedPointCnt(std::string_view name, int value) {
    std::shared_ptr<RedPointNode> target = SearchNode(name, true);
    if (!target || value == target->redpoinCnt) return;
    // Passes on the difference, so going from 2 to 5 adds 3 to the target and to its ancestors. A
    // negative value ends at 0 through the clamp in ChangeRedPointCnt.
    ChangeRedPointCnt(name, value - target->redpoinCnt);
}

void RedPointTree::SetRedPointCnt(std::string_view name, bool state) {
    SetRedPointCnt(name, state ? 1 : 0);
}

void RedPointTree::AddCallBack(std::string_view name, const void* owner, std::function<void(int)> cb) {
    std::shared_ptr<RedPointNode> node = SearchNode(name, true);
    if (!node) return;
    // The callback is not run here; a badge that needs the present count at once reads it with
    // GetRedPointCnt.
    node->updateCb.push_back({owner, std::move(cb)});
}

void RedPointTree::RemoveCallBack(std::string_view name, const void* owner) {
    std::shared_ptr<RedPointNode> node = SearchNode(name, false);
    if (!node) return;
    auto& cbs = node->updateCb;
    for (auto it = cbs.begin(); it != cbs.end(); ++it) {
        if (it->owner == owner) {
            cbs.erase(it);
            return;
        }
    }
}

int RedPointTree::GetRedPointCnt(std::string_view name) {
    std::shared_ptr<RedPointNode> node = SearchNode(name, false);
    return node ? node->redpoinCnt : 0;
}

} // namespace seatwise
