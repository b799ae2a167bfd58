/*
 * Walks a decoded protobuf message through reflection and replaces invalid UTF-8 in its string
 * fields. RepairTexts passes each repeated message field of the root to RepairMessages, which
 * works out once which fields of the row type matter and runs RepairMessage on the rows. That
 * repairs the row's strings and goes back to RepairMessages for nested messages, so the two
 * recurse down the data while the repair counts add up on the way back.
 */
#include "game/config/TableTextCheck.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <utf8.h>

#include <iterator>

namespace seatwise {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

bool IsValid(const std::string& text) {
    return utf8::find_invalid(text.begin(), text.end()) == text.end();
}

// The fields of a row type that can hold text: strings, and messages to look into.
// Found once per table, so rows without texts cost nothing beyond the scan.
struct TextFields {
    explicit TextFields(const Descriptor& type) {
        for (int i = 0; i < type.field_count(); ++i) {
            const FieldDescriptor* field = type.field(i);
            // Tested with type(), not cpp_type(): bytes fields share the string C++ type, and
            // their raw content must not be rewritten as text.
            if (field->type() == FieldDescriptor::TYPE_STRING)
                strings.push_back(field);
            else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                messages.push_back(field);
        }
    }
    std::vector<const FieldDescriptor*> strings;
    std::vector<const FieldDescriptor*> messages;
};

int RepairMessage(Message& message, const Reflection& reflection, const TextFields& fields);

// Invalid texts are rare: look through const references, copy only to repair.
int RepairStrings(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
    // The getters may build a value here and return a reference to it, so it has to outlive
    // `text`.
    std::string scratch;
    if (!field.is_repeated()) {
        // An absent field reads as its (valid) default, so no presence test is needed.
        const std::string& text = reflection.GetStringReference(message, &field, &scratch);
        if (IsValid(text)) return 0;
        std::string fixed = text;
        TableTextCheck::RepairText(fixed);
        reflection.SetString(&message, &field, std::move(fixed));
        return 1;
    }
    int repaired = 0;
    const int size = reflection.FieldSize(message, &field);
    for (int k = 0; k < size; ++k) {
        const std::string& text = reflection.GetRepeatedStringReference(message, &field, k, &scratch);
        if (IsValid(text)) continue;
        std::string fixed = text;
        TableTextCheck::RepairText(fixed);
        reflection.SetRepeatedString(&message, &field, k, std::move(fixed));
        ++repaired;
    }
    return repaired;
}

// Every message held by `field`; all of them share one type, hence one reflection.
int RepairMessages(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
    const TextFields inner(*field.message_type());
    // Ends the descent for types that cannot hold text, before any row is touched.
    if (inner.strings.empty() && inner.messages.empty()) return 0;
    if (!field.is_repeated()) {
        // MutableMessage would create an absent child, changing the data and, for a type that
        // contains itself, descending without end.
        if (!reflection.HasField(message, &field)) return 0;
        Message& child = *reflection.MutableMessage(&message, &field);
        return RepairMessage(child, *child.GetReflection(), inner);
    }
    const int size = reflection.FieldSize(message, &field);
    // The shared reflection is taken from element 0, so an empty list has to leave first.
    if (size == 0) return 0;
    const Reflection& childReflection = *reflection.GetRepeatedMessage(message, &field, 0).GetReflection();
    int repaired = 0;
    for (int k = 0; k < size; ++k)
        repaired +=
            RepairMessage(*reflection.MutableRepeatedMessage(&message, &field, k), childReflection, inner);
    return repaired;
}

// Texts repaired in `message` and the messages below it.
int RepairMessage(Message& message, const Reflection& reflection, const TextFields& fields) {
    int repaired = 0;
    for (const FieldDescriptor* field : fields.strings)
        repaired += RepairStrings(message, reflection, *field);
    for (const FieldDescriptor* field : fields.messages)
        repaired += RepairMessages(message, reflection, *field);
    return repaired;
}

} // namespace

bool TableTextCheck::RepairText(std::string& text) {
    if (IsValid(text)) return false;
    std::string fixed;
    // The result can be longer than the input: U+FFFD takes three bytes, so "A", a stray 0xFF and
    // "B" go from 3 bytes to 5. The 8 spare bytes cover four such lone bytes before the string has
    // to grow.
    fixed.reserve(text.size() + 8);
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(fixed), 0xFFFD);
    text = std::move(fixed);
    return true;
}

std::vector<TableTextCheck::Repair> TableTextCheck::RepairTexts(Message& root) {
    std::vector<Repair> repairs;
    const Descriptor& descriptor = *root.GetDescriptor();
    const Reflection& reflection = *root.GetReflection();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor* table = descriptor.field(i);
        // Only repeated message fields count as tables; a string or single message directly on the
        // root is passed over.
        if (!table->is_repeated() || table->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (const int texts = RepairMessages(root, reflection, *table); texts > 0)
            repairs.push_back({table->name(), texts});
    }
    return repairs;
}

} // namespace seatwise
