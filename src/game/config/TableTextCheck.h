#pragma once
// libprotobuf hands proto2 strings over byte for byte, valid UTF-8 or not (a
// sheet saved as GBK by hand, a damaged file). Every text the game shows comes
// from these rows, so each decoded text is checked and any invalid sequence is
// replaced with U+FFFD before anything else sees it.
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace seatwise {

class TableTextCheck {
public:
    // How many texts of one table (root field, e.g. "m_NameData") were repaired.
    struct Repair {
        std::string table;
        int texts = 0;
    };

    // Repairs every string field of every row below `root`, in place. Returns one
    // entry per table that needed a repair, in field order; empty when all texts
    // were valid.
    static std::vector<Repair> RepairTexts(google::protobuf::Message& root);

    // Replaces invalid sequences of `text` with U+FFFD; true when it changed.
    static bool RepairText(std::string& text);
};

} // namespace seatwise
