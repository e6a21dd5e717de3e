/*
 * Reads recipe text into statements and files them by kind. parse() takes the text line by line,
 * cuts off comments and uses the indentation to hang each line under the one it belongs to;
 * parseLine() splits a line into words and parses their expressions. Cookbook::add() then sorts
 * the top statements into constants, definitions and models.
 */
#include "tools/content/recipe/cookbook.h"

#include "engine/core/files.h"
#include "tools/content/files.h"

#include <sstream>

#include <fmt/format.h>

namespace Content {
namespace {

/// Splits at the spaces that are outside brackets and quotes.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    int brackets = 0;
    bool quoted = false;
    for (const char c : line) {
        quoted ^= c == '"';
        // Brackets inside quotes do not count, so `f(1, 2) "a ( b"` gives two words.
        brackets += quoted ? 0 : (c == '(') - (c == ')');
        if (c == ' ' && brackets == 0 && !quoted)
            words.emplace_back();
        else
            words.back() += c;
    }
    std::erase(words, "");
    return words;
}

Statement parseLine(std::string_view line, const std::string& where) try {
    const std::vector<std::string> words = splitWords(line);
    Statement statement{.command = words[0], .where = where};
    for (const std::string& word : std::span(words).subspan(1)) {
        const std::size_t equals = word.find('=');
        const bool named = equals != std::string::npos;
        const std::string source = named ? word.substr(equals + 1) : word;
        statement.arguments.push_back({named ? word.substr(0, equals) : "", source, parseExpression(source)});
    }
    return statement;
} catch (const std::runtime_error& error) {
    throw SourceError(where, error.what());
}

std::vector<Statement> parse(const std::string& fileName, const std::string& text) {
    std::vector<Statement> top;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string where = fmt::format("{}:{}", fileName, ++number);
        // A comment is cut before the indentation is measured, so a line with nothing else counts
        // as blank.
        line.resize(std::min(line.find("//"), line.size()));
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        std::vector<Statement>* block = &top;
        // Every two spaces lead into the body of the last statement so far: an indent of 4 goes
        // from the last top statement to the last one in its body. An indent that is too deep
        // finds an empty block and throws.
        for (std::size_t depth = 0; depth < indent; depth += 2) {
            if (block->empty() || indent % 2 != 0)
                throw SourceError(where, "a block is indented by two spaces");
            block = &block->back().body;
        }
        block->push_back(parseLine(line, where));
    }
    return top;
}

} // namespace

void Cookbook::addFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : filesBelow(folder))
        if (file.extension() == ".recipe")
            add(file.string(), Engine::Files::readText(file));
}

void Cookbook::add(const std::string& fileName, const std::string& text) {
    // The whole text is parsed first, so a line that cannot be read adds nothing; a statement
    // refused below leaves the earlier ones in place.
    for (Statement& statement : parse(fileName, text)) {
        if (statement.command == "let") {
            constants.push_back(std::move(statement));
            continue;
        }
        if ((statement.command != "define" && statement.command != "model") || statement.arguments.empty())
            throw SourceError(statement.where, "a file holds only 'let', 'define NAME' and 'model NAME'");
        // A definition and a model may share a name, since only the map of its own kind is
        // searched.
        auto& named = statement.command == "define" ? definitions : models;
        const std::string name = statement.arguments[0].source;
        if (const auto earlier = named.find(name); earlier != named.end())
            throw SourceError(statement.where,
                              fmt::format("'{}' is already at {}", name, earlier->second.where));
        named.emplace(name, std::move(statement));
    }
}

} // namespace Content
