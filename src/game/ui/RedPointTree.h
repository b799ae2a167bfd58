#pragma once
// Badge counters in a tree of "|"-separated names ("Root|WeekTask|3"). A change
// of a node's count is applied to every node on its path, so a parent counts
// what its children hold. Not saved: the models rebuild the counts at start.
#include "game/ui/RedPointNode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace seatwise {

class RedPointTree {
public:
    // The run's tree (held by the data hub), created on first use with the nodes of RedPointNames.
    static RedPointTree& Inst();
    // The run's tree if it has been made; nullptr otherwise (a badge going after its run ended).
    static RedPointTree* Existing();
    // Throws the tree away; the next Inst() builds a fresh one (tests, data reset).
    static void ResetInst();

    RedPointTree();

    // Inserts the name as an end node; nullptr for an empty name or one already inserted (logged).
    std::shared_ptr<RedPointNode> InsterNode(std::string_view name);
    // The end node of the name; when missing and `isCreat`, inserts it.
    std::shared_ptr<RedPointNode> SearchNode(std::string_view name, bool isCreat);
    void DeleteNode(std::string_view name);
    // Adds delta along the path (creating the node); the target never goes below 0.
    void ChangeRedPointCnt(std::string_view name, int delta);
    void SetRedPointCnt(std::string_view name, int value);
    void SetRedPointCnt(std::string_view name, bool state);
    // One callback per owner: the badge passes itself.
    void AddCallBack(std::string_view name, const void* owner, std::function<void(int)> cb);
    void RemoveCallBack(std::string_view name, const void* owner);
    int GetRedPointCnt(std::string_view name);

    const std::shared_ptr<RedPointNode>& root() const { return root_; }

private:
    void Init();
    static std::vector<std::string> Split(std::string_view name);

    std::shared_ptr<RedPointNode> root_;
};

} // namespace seatwise
