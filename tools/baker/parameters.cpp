/*
 * Fills in parameters and unrolls 'each'. substituted walks a value recursively, hands plain words
 * to filledIn and maps with an 'each' to repeated, which calls substituted again for every round.
 */
#include "tools/baker/parameters.h"

#include <algorithm>

namespace baker {
namespace {

struct Reference {
    std::string name;
    // Counts the dollar and any braces, so it is the length to replace.
    size_t length;
};

// For ${ab} at 0 the name runs from 2 to 4 and the length is 5. The scan stops at the end of the
// text, where a string yields a null character.
Reference referenceAt(const std::string& text, size_t dollar) {
    const bool braced = text[dollar + 1] == '{';
    const size_t start = dollar + 1 + braced;
    size_t end = start;
    while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
    return {text.substr(start, end - start), end + braced - dollar};
}

// A lone reference stands for a value of any kind. A name made from nothing is nothing.
Value filledIn(Value word, const Value& parameters) {
    std::string& text = word.scalar;
    for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
        const auto [name, length] = referenceAt(text, at);
        const Value* argument = parameters.find(name);
        if (!argument) word.fail("no parameter " + quote(name));
        // Returned whole, so that a lone $name can become a list or a map. One null argument makes
        // the entire word null, whatever stands around it.
        if (length == text.size() || argument->isNull()) return *argument;
        text.replace(at, length, argument->text());
        // Goes on behind the inserted text, so a dollar inside an argument is not filled in again.
        at += argument->text().size();
    }
    return word;
}

Value repeated(Value layer, const Value& parameters) {
    const std::vector<Value> rounds = roundsOf(layer["each"], parameters);
    const Value stepValue = substituted(layer["step"], parameters);
    const auto step = stepValue ? stepValue.numbers(2, 2) : std::vector<float>(2);
    // Without this, substituted would find the 'each' again and never end.
    layer.erase("each");
    layer.erase("step");

    Value copies = layer.makeList();
    for (const Value& round : rounds) {
        // The number of copies made so far: with step [10, 0] the first gets offset [0, 0] and the
        // third [20, 0].
        const float before = copies.items.size();
        Value& copy = copies.items.emplace_back(substituted(layer, round));
        if (stepValue) copy.set("offset", layer.makeNumbers({before * step[0], before * step[1]}));
    }
    return copies;
}

}  // namespace

Value substituted(const Value& value, const Value& parameters) {
    if (value.isScalar()) return filledIn(value, parameters);
    if (value.isMap() && value["each"]) return repeated(value, parameters);

    Value result{value.kind, value.mark, value.key};
    for (const Value& item : value.items) {
        Value& copy = result.items.emplace_back(substituted(item, parameters));
        // Keys may hold references too.
        copy.key = filledIn(item.makeScalar(item.key), parameters).text();
    }
    return result;
}

std::vector<Value> roundsOf(const Value& each, const Value& parameters) {
    const Value lists = substituted(each, parameters);
    // No lists means one round with the parameters unchanged.
    if (lists.entries().empty()) return {parameters};

    // Every round starts from the outer parameters, and a list of the same name replaces their
    // value. Lists n: [1, 2] and c: [a, b] give the rounds 1, a and 2, b.
    std::vector<Value> rounds(lists.items[0].elements().size(), parameters);
    for (const Value& list : lists.items) {
        if (list.elements().size() != rounds.size()) {
            list.fail("the lists of an 'each' go side by side, and must be equally long");
        }
        for (size_t at = 0; at < rounds.size(); ++at) rounds[at].set(list.key, list.elements()[at]);
    }
    return rounds;
}

}  // namespace baker
