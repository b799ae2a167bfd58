#include "game/config/TableTextCheck.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <utf8.h>

#include <iterator>

namespace seatwise {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

bool IsValid(const std::string& text) { return utf8::find_invalid(text.begin(), text.end()) == text.end(); }

// Texts repaired in `message` and the messages below it.
int RepairMessage(Message& message) {
    const auto* descriptor = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    int repaired = 0;
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->is_repeated()) {
            const int size = reflection->FieldSize(message, field);
            for (int k = 0; k < size; ++k) {
                if (field->type() == FieldDescriptor::TYPE_STRING) {
                    std::string scratch;
                    const std::string& text = reflection->GetRepeatedStringReference(message, field, k, &scratch);
                    if (IsValid(text)) continue;
                    std::string fixed = text;
                    TableTextCheck::RepairText(fixed);
                    reflection->SetRepeatedString(&message, field, k, std::move(fixed));
                    ++repaired;
                } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                    repaired += RepairMessage(*reflection->MutableRepeatedMessage(&message, field, k));
                }
            }
        } else if (reflection->HasField(message, field)) {
            if (field->type() == FieldDescriptor::TYPE_STRING) {
                std::string scratch;
                const std::string& text = reflection->GetStringReference(message, field, &scratch);
                if (IsValid(text)) continue;
                std::string fixed = text;
                TableTextCheck::RepairText(fixed);
                reflection->SetString(&message, field, std::move(fixed));
                ++repaired;
            } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                repaired += RepairMessage(*reflection->MutableMessage(&message, field));
            }
        }
    }
    return repaired;
}

} // namespace

bool TableTextCheck::RepairText(std::string& text) {
    if (IsValid(text)) return false;
    std::string fixed;
    fixed.reserve(text.size() + 8);
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(fixed), 0xFFFD);
    text = std::move(fixed);
    return true;
}

std::vector<TableTextCheck::Repair> TableTextCheck::RepairTexts(Message& root) {
    std::vector<Repair> repairs;
    const auto* descriptor = root.GetDescriptor();
    const Reflection* reflection = root.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* table = descriptor->field(i);
        if (!table->is_repeated() || table->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        int texts = 0;
        const int rows = reflection->FieldSize(root, table);
        for (int r = 0; r < rows; ++r) texts += RepairMessage(*reflection->MutableRepeatedMessage(&root, table, r));
        if (texts > 0) repairs.push_back({table->name(), texts});
    }
    return repairs;
}

} // namespace seatwise
