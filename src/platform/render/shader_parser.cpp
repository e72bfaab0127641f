#include "platform/render/shader_parser.h"

#include "platform/base/builtin.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators = " \t") {
    std::vector<std::string_view> tokens;
    // Each round steps over the piece just found. For the last piece no separator follows, and
    // `substr` cuts the huge count down to the end of the text.
    for (size_t at = 0; (at = text.find_first_not_of(separators, at)) != text.npos; at += tokens.back().size()) {
        tokens.push_back(text.substr(at, text.find_first_of(separators, at) - at));
    }
    return tokens;
}

// Gives the whole text when the mark is missing, so a caller can tell by the size whether it was
// there.
std::string_view Before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

Shader::BlendFactor ParseBlendFactor(std::string_view word) {
    // "[_Src]" names the property "_Src", which holds the factor; the mode beside it is then only
    // a filler.
    if (word.starts_with('[')) return {BlendMode::Zero, Trim(word, "[]")};
    const auto mode = enumInfoOf<BlendMode>->ValueOf(word);
    if (!mode) throw FormatError("\"{0}\" is no blend factor", word);
    return {static_cast<BlendMode>(*mode), {}};
}

/// "0.5", "true", "vec2(1, 0)" or "vec4(1)".
Vector4 ParseDefault(std::string_view text) {
    const std::vector<std::string_view> tokens = Tokens(text, " \t(),");
    const bool isVector = Contains(text, "(");
    // Drops the type's name: "vec2(1, 0)" splits into "vec2", "1" and "0", of which the last two
    // are numbers.
    const auto numbers = std::span(tokens).subspan(isVector && !tokens.empty());
    if (numbers.empty() || numbers.size() > Vector4::length()) throw FormatError("\"{0}\" is no value", Trim(text));
    Vector4 value;
    for (int i = 0; const std::string_view word : numbers) {
        const auto number = word == "true" ? 1 : word == "false" ? 0 : ParseNumber<float>(word);
        if (!number) throw FormatError("\"{0}\" is no number", word);
        value[i++] = *number;
    }
    // As in GLSL, "vec4(1)" sets all four components to 1, while a plain "0.5" sets only the
    // first.
    return isVector && numbers.size() == 1 ? Vector4(value.x) : value;
}

}  // namespace

Ref<Shader> ShaderParser::Parse(std::string_view source, std::string_view file) {
    ShaderParser parser;
    for (size_t number = 1; const std::string_view line : Split(source, "\n")) {
        try {
            parser.ReadLine(line, number);
        } catch (const FormatError& error) {
            // An error inside an included file also ends up here, and is reported at the line of
            // the outermost `#include`.
            throw ContentError("{0}: line {1}: {2}", file, number, error);
        }
        ++number;
    }
    Shader& shader = *parser.m_Shader;
    if (shader.Name().empty()) throw ContentError("{0}: #pragma shader \"Name\" is missing", file);
    if (shader.m_Passes.empty()) shader.m_Passes.push_back(std::move(parser.m_Common));
    return parser.m_Shader;
}

void ShaderParser::ReadLine(std::string_view line, size_t number) {
    const std::string_view code = Trim(Before(line, "//"));
    const std::vector<std::string_view> words = Tokens(code);
    // A line of one word counts as code, which also makes `words[1]` below sure to exist.
    const std::string_view first = words.size() < 2 ? "" : words.front();
    // Returns early because `ReadUniform` writes exactly one line in place of this one, so the
    // numbering stays right.
    if (first == "uniform") return ReadUniform(code);
    if (first == "#pragma") {
        ReadPragma(words[1], std::span(words).subspan(2));
    } else if (first == "#include") {
        Include(Trim(words[1], "\""));
    } else {
        Target().append(code).push_back('\n');
        return;
    }
    // Keeps the compiler's messages pointing at the file's own lines.
    Target() += Format("#line {0}\n", number + 1);
}

void ShaderParser::ReadPragma(std::string_view name, Words arguments) {
    if (name == "shader" && !arguments.empty()) {
        // Spans from the first word to the last within the line, so a name with spaces, such as
        // "Particles/Alpha Blended", comes back whole.
        m_Shader->SetName(std::string(Trim({arguments.front().begin(), arguments.back().end()}, "\"")));
    } else if (name == "keywords") {
        m_Shader->m_Keywords.insert(m_Shader->m_Keywords.end(), arguments.begin(), arguments.end());
        if (m_Shader->m_Keywords.size() > kMaxKeywords) throw FormatError("more than {0} keywords", kMaxKeywords);
    } else if (name == "pass") {
        // From here on `Current` is the new pass, so `m_Common` no longer changes.
        m_Shader->m_Passes.push_back(m_Common);
        m_InVertex = false;
    } else if (name == "vertex" || name == "fragment") {
        m_InVertex = name == "vertex";
    } else if (name == "blend" && arguments.size() == 2) {
        Current().sourceFactor = ParseBlendFactor(arguments[0]);
        Current().targetFactor = ParseBlendFactor(arguments[1]);
    } else {
        throw FormatError("#pragma {0} is not understood", name);
    }
}

void ShaderParser::ReadUniform(std::string_view line) {
    const std::string_view statement = Before(line, ";");
    const std::string_view declaration = Before(statement, "=");
    const std::vector<std::string_view> words = Tokens(declaration);
    // Needs "uniform", a type and a name, and one semicolon as the last character. Only the part
    // before "=" is searched for commas, so "vec2(1, 0)" is fine as a default.
    if (words.size() < 3 || statement.size() + 1 != line.size() || declaration.find_first_of(",[") != line.npos) {
        throw FormatError("write one uniform a line, as in \"uniform float _Amount = 1.0;\"");
    }
    const std::string_view name = words.back();
    // The type is the word before the name, which leaves room for a precision qualifier ahead of
    // it.
    if (words[words.size() - 2] == "sampler2D") {
        m_Shader->m_Defaults.SetTexture(name, nullptr);
    } else if (words[words.size() - 2] == "mat4") {
        if (declaration.size() < statement.size())
            throw FormatError("a matrix starts as the identity, and takes no default");
        m_Shader->m_Defaults.SetMatrix(name, Matrix4());
    } else {
        const bool hasDefault = declaration.size() < statement.size();
        m_Shader->m_Defaults.SetVector(name,
                                       hasDefault ? ParseDefault(statement.substr(declaration.size() + 1)) : Vector4());
    }
    // Written without the default, which is kept in `m_Defaults` instead.
    Target().append(declaration).append(";\n");
}

void ShaderParser::Include(std::string_view name) {
    const auto text = BuiltinFile::Find(Format("shaders/{0}", name));
    if (!text) throw FormatError("there is no built-in file \"{0}\"", name);
    // Counts the included lines from 1; the `#line` that `ReadLine` writes after this returns
    // leads back to the including file's count.
    for (size_t number = 1; const std::string_view line : Split(*text, "\n")) ReadLine(line, number++);
}

}  // namespace kiln
