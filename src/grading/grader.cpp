/*
 * Drives the grading of one item. PingF clears the item's notes and detail and fetches its bank
 * record. It then zeroes the score and runs the output checker the type calls for, followed by the
 * form-design checker. Item numbers pass through itemIndex and grading products through product16,
 * both of which throw rather than go out of range. The score arrays are indexed 1 to 5, with slot
 * 0 unused.
 */
#include "grader.h"

#include "exam/bank_fields.h"
#include "exam/question_bank.h"
#include "grading/grade_notes.h"

#include <numeric>
#include <stdexcept>

namespace qv {

std::size_t itemIndex(int item) {
    if (item < 1 || item > 5) {
        throw std::out_of_range("grading item number must be 1 to 5, not " + std::to_string(item));
    }
    // The number itself is the index, because slot 0 of every five-item array stays unused.
    return static_cast<std::size_t>(item);
}

int16_t product16(int16_t value, int16_t factor) {
    // The product is taken in int, so a result beyond 16 bits is caught before narrowing. Example:
    // 20000 × 2 = 40000 exceeds 32767 and throws.
    const int product = int{value} * int{factor};
    if (product < INT16_MIN || product > INT16_MAX) {
        throw std::overflow_error("16-bit overflow in a grading product");
    }
    return static_cast<int16_t>(product);
}

Grader::Grader(GradingContext context) : context_(context) {
    resetMaxima();
}

void Grader::resetMaxima() {
    ItemMax = kItemMaxAtLoad;
}

QString& Grader::notesOf(int16_t item) {
    return context_.notes[itemIndex(item)];
}

ItemDetail* Grader::detailOf(int16_t item) {
    if (context_.detail == nullptr) return nullptr;
    return &context_.detail->items[static_cast<size_t>(item)];
}

int Grader::total() const {
    // Starting at begin() + 1 skips the unused slot 0. The sum is an int, so five 16-bit scores
    // cannot overflow it.
    return std::accumulate(ItemScore.begin() + 1, ItemScore.end(), 0);
}

void Grader::PingF(int16_t Item) {
    // Checked first, so an invalid item throws before any notes, detail or record are touched.
    const std::size_t index = itemIndex(Item);
    notesOf(Item).clear();
    if (ItemDetail* detail = detailOf(Item)) {
        *detail = ItemDetail();
        detail->item = Item;
    }
    // Cleared first, so a failed query never leaves the previous item's record in place.
    ItemRecord = RecordSet();
    try {
        ItemRecord = queryItemByParts(context_.bank, context_.setNo, Item);
    } catch (const RecordMissingError&) {
        // A bank without this item must not stop the other items from being graded.
        ItemScore[index] = 0;
        notesOf(Item) += missingRecordNote(context_.setNo, Item);
        return;
    }
    const QString type = ItemRecord.text(field::kType);
    if (ItemDetail* detail = detailOf(Item)) {
        detail->recordFound = true;
        detail->type = type;
    }
    // Zeroed before the checkers run. For a type other than "C" or "T" no output checker runs, so
    // ItemMax stays unchanged when PingFrm runs.
    ItemScore[index] = 0;
    if (type == QStringLiteral("C")) PingOutSingle(Item);
    if (type == QStringLiteral("T")) PingOutMulti(Item);
    PingFrm(Item);
}

}  // namespace qv
