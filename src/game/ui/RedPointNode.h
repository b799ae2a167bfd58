#pragma once
// One node of the red-point tree: a badge count plus the bookkeeping that
// lets names be inserted and deleted.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {

class RedPointNode {
public:
    // A badge's callback, identified by its owner (one callback per owner and node).
    struct Callback {
        const void* owner = nullptr;
        std::function<void(int)> fn;
    };

    explicit RedPointNode(std::string nodeName) : name(std::move(nodeName)) {}

    std::string name;
    int passCnt = 0;    // inserted names passing through this node
    int enCnt = 0;      // inserted names ending here; 0 = inner node only
    int redpoinCnt = 0; // the badge count
    // Shared so that a walk keeps its node alive while a callback deletes it.
    std::map<std::string, std::shared_ptr<RedPointNode>> children;
    std::vector<Callback> updateCb;
};

} // namespace seatwise
