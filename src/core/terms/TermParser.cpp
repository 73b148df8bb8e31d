#include "core/terms/TermParser.h"

#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numbers>
#include <optional>

namespace lamivex {

namespace {

constexpr std::size_t npos = std::string::npos;
// Deeper nesting (of brackets or of operators) is rejected, so that neither
// parsing nor the trees it builds can exhaust the stack.
constexpr int kMaxDepth = 500;
// A text whose operators (with its brackets) nest deeper than that.
constexpr const char* kTooDeep = "term nested too deeply";
constexpr int kFirstPlaceholder = 10;
constexpr std::size_t kPlaceholderCount = 90;

constexpr std::string_view kOperatorSet = "*+-/^el";
constexpr std::string_view kSignBefore = "^*/";

constexpr std::string_view kSyntaxPairs[] = {"+*", "+/", "*+", "/+", "-+", "-/", "-*",
                                             "*/", "/*", "//", "**", "++", "--"};

bool inSet(char c, std::string_view set)
{
    return c != '\0' && set.find(c) != std::string_view::npos;
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
// The sign of a number's exponent, as in 1E-5: it belongs to the number.
bool isExponentSign(std::string_view s, std::size_t i)
{
    return i >= 2 && (s[i] == '-' || s[i] == '+') && s[i - 1] == 'E' &&
           (isDigit(s[i - 2]) || s[i - 2] == '.' || s[i - 2] == ',');
}

// The end of the operand after the operator at d: the position of the next
// operator or of the ")" that closes the group the operand stands in, npos
// at the end of the text. The character right after the operator is a
// possible sign and is skipped; bracket groups are skipped whole.
std::size_t operandEnd(const std::string& s, std::size_t d)
{
    for (std::size_t i = d + 2; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ')')
            return i;
        if (c == '(') {
            int depth = 0;
            for (; i < s.size(); ++i) {
                if (s[i] == '(')
                    ++depth;
                else if (s[i] == ')' && --depth == 0)
                    break;
            }
            if (i >= s.size())
                return npos;
            continue;
        }
        if (isExponentSign(s, i))
            continue;
        if (inSet(c, kOperatorSet))
            return i;
    }
    return npos;
}

// A set of characters looked up by table, for passes over long texts.
class CharSet {
public:
    constexpr explicit CharSet(std::string_view chars)
    {
        for (char c : chars)
            fIn[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool operator()(char c) const { return fIn[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> fIn{};
};

constexpr CharSet kOperatorChars("^*/+-");
constexpr CharSet kBracketAndNumberChars("().,0123456789;");

// Every occurrence of what (any letter case) taken out of s, left to right,
// as replaceAllIgnoringCase with an empty replacement.
void eraseAllIgnoringCase(std::string& s, std::string_view what)
{
    if (what.empty())
        return;
    const std::size_t n = s.size(), m = what.size();
    const auto matchesAt = [&](std::size_t i) {
        if (i + m > n)
            return false;
        for (std::size_t k = 0; k < m; ++k)
            if (toLowerAscii(s[i + k]) != toLowerAscii(what[k]))
                return false;
        return true;
    };
    const char first = toLowerAscii(what[0]);
    std::size_t out = 0, i = 0;
    while (i < n) {
        if (toLowerAscii(s[i]) == first && matchesAt(i)) {
            i += m;
            continue;
        }
        s[out++] = s[i++];
    }
    s.resize(out);
}

// s without the operators ^ * / + -, then without "abs(" and "ln(" (any
// case), then without the brackets, the letter e (when asked) and the number
// characters . , 0-9 ;. Single characters go in one pass each; their order
// among them does not change the result.
std::string strippedRemainder(std::string_view s, bool stripE)
{
    std::string rest;
    rest.reserve(s.size());
    for (char c : s)
        if (!kOperatorChars(c))
            rest.push_back(c);
    if (rest.find('(') != npos) {
        eraseAllIgnoringCase(rest, "abs(");
        eraseAllIgnoringCase(rest, "ln(");
    }
    std::size_t n = 0;
    for (char c : rest)
        if (!kBracketAndNumberChars(c) && !(stripE && (c == 'e' || c == 'E')))
            rest[n++] = c;
    rest.resize(n);
    return rest;
}

// What the checks before parsing need of a text, from one pass over it.
struct TextScan {
    bool emptyBrackets = false; // "()"
    bool plusMinus = false;     // "+-"
    unsigned pairs = 0;         // bit k: kSyntaxPairs[k] occurs
    bool tooDeep = false;       // "(" nested beyond kMaxDepth
    std::string rest;           // strippedRemainder
};

// Index 0 ... 3 of the operators that start a syntax pair, -1 for others.
constexpr std::array<signed char, 256> kPairOperator = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    t[static_cast<unsigned char>('+')] = 0;
    t[static_cast<unsigned char>('-')] = 1;
    t[static_cast<unsigned char>('*')] = 2;
    t[static_cast<unsigned char>('/')] = 3;
    return t;
}();

// For operators i, j: the index of the pair "ij" in kSyntaxPairs, -1 if none.
constexpr std::array<signed char, 16> kPairIndex = [] {
    std::array<signed char, 16> t{};
    t.fill(-1);
    for (std::size_t k = 0; k < std::size(kSyntaxPairs); ++k)
        t[static_cast<std::size_t>(kPairOperator[static_cast<unsigned char>(kSyntaxPairs[k][0])] * 4 +
                                   kPairOperator[static_cast<unsigned char>(kSyntaxPairs[k][1])])] =
            static_cast<signed char>(k);
    return t;
}();

TextScan scanText(std::string_view s, bool stripE)
{
    TextScan scan;
    scan.rest.reserve(s.size());
    int open = 0;
    bool anyOpen = false;
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const char next = i + 1 < n ? s[i + 1] : '\0';
        if (const int a = kPairOperator[static_cast<unsigned char>(c)]; a >= 0) {
            if (const int b = kPairOperator[static_cast<unsigned char>(next)]; b >= 0) {
                if (const int k = kPairIndex[static_cast<std::size_t>(a * 4 + b)]; k >= 0)
                    scan.pairs |= 1u << k;
                scan.plusMinus = scan.plusMinus || (c == '+' && next == '-');
            }
            continue;
        }
        if (c == '^')
            continue;
        if (c == '(') {
            anyOpen = true;
            scan.emptyBrackets = scan.emptyBrackets || next == ')';
            if (++open > kMaxDepth)
                scan.tooDeep = true;
        } else if (c == ')' && open > 0) {
            --open;
        }
        if (!kBracketAndNumberChars(c) && !(stripE && (c == 'e' || c == 'E')))
            scan.rest.push_back(c);
    }
    // "abs(" and "ln(" go before the brackets do.
    if (anyOpen)
        scan.rest = strippedRemainder(s, stripE);
    return scan;
}

std::string placeholderText(std::size_t index)
{
    return "Q" + std::to_string(kFirstPlaceholder + index);
}

std::string restorePlaceholders(std::string s, const std::vector<std::string>& groups)
{
    for (std::size_t k = groups.size(); k-- > 0;) {
        const std::string q = placeholderText(k);
        const auto at = s.find(q);
        if (at != npos)
            s.replace(at, q.size(), groups[k]);
    }
    return s;
}

[[noreturn]] void processingError(const std::string& s, const std::vector<std::string>& groups)
{
    throw EInvalidArgument("error while processing '" + restorePlaceholders(s, groups) + "'");
}

ITermPtr makeFunction(const std::string& name, ITermPtr arg)
{
    if (name == "ln")
        return createNaturalLogTerm(std::move(arg));
    if (name == "cos")
        return createCosinusTerm(std::move(arg));
    if (name == "sin")
        return createSinusTerm(std::move(arg));
    return createAbsTerm(std::move(arg));
}

ITermPtr parseRecursive(std::string_view s, int depth, bool plain = false);

// min(...;...) and max(...;...): the text is the name and one bracket group,
// whose arguments are split at the ";" outside inner brackets.
ITermPtr parseMinMax(const std::string& s, const std::vector<std::string>& groups, int depth)
{
    if (s.size() != 3 + placeholderText(0).size() || s.compare(3, npos, placeholderText(0)) != 0 ||
        groups.empty())
        processingError(s, groups);
    const std::string& g = groups[0];
    int level = 0;
    std::size_t k = npos;
    for (std::size_t i = 0; i < g.size() && k == npos; ++i) {
        if (g[i] == '(')
            ++level;
        else if (g[i] == ')')
            --level;
        else if (g[i] == ';' && level == 1)
            k = i;
    }
    if (k == npos)
        processingError(s, groups);
    ITermPtr first = parseRecursive(g.substr(1, k - 1), depth + 1);
    ITermPtr second = parseRecursive(g.substr(k + 1, g.size() - k - 2), depth + 1);
    if (s[1] == 'i')
        return createMinTerm(std::move(first), std::move(second));
    return createMaxTerm(std::move(first), std::move(second));
}

ITermPtr parseLeaf(const std::string& s, const std::vector<std::string>& groups, int depth)
{
    if (startsWith(s, "min") || startsWith(s, "max"))
        return parseMinMax(s, groups, depth);
    for (int i = 0; i < kQuantityCount; ++i)
        if (s == kQuantityNames[static_cast<std::size_t>(i)])
            return createVariableFromRangeArrayTerm(i + 1);
    if (s.size() == 1 && inSet(s[0], "ahfpnbcrtxyz"))
        return createVariableTerm(s[0]);
    if (s == "e")
        return createExponentialTerm();
    if (sameTextIgnoringCase(s, "pi"))
        return createConstantTerm(std::numbers::pi);
    try {
        return createConstantTerm(strToFloatAnySeparator(s));
    } catch (const ConvertError&) {
        processingError(s, groups);
    }
}

// The operator of lowest precedence in s (bracket groups already replaced),
// npos when there is none; op receives it.
std::size_t splitPosition(std::string_view s, std::string& op)
{
    const std::size_t L = s.size();
    std::size_t pos = npos;
    auto inner = [L](std::size_t i) { return i != npos && i >= 1 && i + 1 < L; };
    // The first "+" that is no exponent's sign decides, inner or not.
    for (std::size_t i = s.find('+'); i != npos; i = s.find('+', i + 1))
        if (!isExponentSign(s, i)) {
            if (inner(i)) {
                pos = i;
                op = "+";
            }
            break;
        }
    if (pos == npos && L >= 3) {
        // The last "-" that is no sign (a sign follows ^ * / or an exponent's E).
        for (std::size_t i = s.rfind('-', L - 2); i != npos && i >= 1;
             i = i > 0 ? s.rfind('-', i - 1) : npos) {
            if (!inSet(s[i - 1], kSignBefore) && !isExponentSign(s, i)) {
                pos = i;
                op = "-";
                break;
            }
            if (i == 1)
                break;
        }
    }
    if (pos == npos) {
        const auto i = s.rfind('/');
        if (inner(i)) {
            pos = i;
            op = "/";
        }
    }
    for (char c : {'*', '^'}) {
        if (pos != npos)
            break;
        const auto i = s.find(c);
        if (inner(i)) {
            pos = i;
            op = std::string(1, c);
        }
    }
    if (pos == npos) {
        for (const char* name : {"ln", "cos", "sin", "abs"}) {
            const auto i = s.find(name);
            if (i != npos) {
                pos = i;
                op = name;
                break;
            }
        }
    }
    return pos;
}

// text holds no bracket and no "^-", nor does any part of it, so each level
// splits the caller's text by positions, without copies. Too deep a text
// answers null up the levels (parts left of it read first, as they are
// thrown from), so that refusing it unwinds no stack.
ITermPtr parsePlain(std::string_view text, int depth)
{
    if (depth > kMaxDepth)
        return nullptr;
    std::string op;
    const std::size_t pos = splitPosition(text, op);
    if (pos == npos)
        return parseLeaf(std::string(text), {}, depth);
    if (op.size() > 1) {
        const std::string_view prefix = text.substr(0, pos);
        ITermPtr arg = parsePlain(text.substr(pos + op.size()), depth + 1);
        if (!arg)
            return nullptr;
        ITermPtr fn = makeFunction(op, std::move(arg));
        if (prefix.empty())
            return fn;
        if (prefix == "-")
            return createMultiplyTerm(createConstantTerm(-1), std::move(fn));
        ITermPtr factor = parsePlain(prefix, depth + 1);
        if (!factor)
            return nullptr;
        return createMultiplyTerm(std::move(factor), std::move(fn));
    }
    ITermPtr a = parsePlain(text.substr(0, pos), depth + 1);
    if (!a)
        return nullptr;
    ITermPtr b = parsePlain(text.substr(pos + 1), depth + 1);
    if (!b)
        return nullptr;
    return createBinaryTerm(op, std::move(a), std::move(b));
}

// plain: s holds no bracket and no "^-", nor does any part of it.
ITermPtr parseRecursive(std::string_view text, int depth, bool plain)
{
    if (depth > kMaxDepth)
        throw EInvalidArgument(kTooDeep);
    if (plain || (text.find('(') == npos && text.find("^-") == npos)) {
        ITermPtr t = parsePlain(text, depth);
        if (!t)
            throw EInvalidArgument(kTooDeep);
        return t;
    }

    std::string s(text);
    // A negative exponent becomes a bracketed operand: x^-2*y is x^(-2)*y,
    // (x^-2)+1 is (x^(-2))+1.
    if (const auto p = s.find("^-"); p != npos) {
        auto e = operandEnd(s, p);
        if (e == npos)
            e = s.size();
        s = s.substr(0, p + 1) + "(" + s.substr(p + 1, e - p - 1) + ")" + s.substr(e);
    }

    // Bracket groups become placeholders.
    std::vector<std::string> groups;
    std::size_t p;
    while ((p = s.find('(')) != npos) {
        const std::size_t c = findClosingBracket(s);
        if (p == 0 && c == s.size() - 1)
            return parseRecursive(trimBlanks(s.substr(1, c - 1)), depth + 1);
        if (groups.size() >= kPlaceholderCount)
            throw EInvalidArgument("invalid number of brackets");
        std::string g = s.substr(p, c - p + 1);
        s.replace(p, g.size(), placeholderText(groups.size()));
        groups.push_back(std::move(g));
    }

    std::string op;
    const std::size_t pos = splitPosition(s, op);
    if (pos == npos)
        return parseLeaf(s, groups, depth);

    if (op.size() > 1) {
        const std::string prefix = restorePlaceholders(s.substr(0, pos), groups);
        ITermPtr fn = makeFunction(
            op, parseRecursive(restorePlaceholders(s.substr(pos + op.size()), groups), depth + 1));
        if (prefix.empty())
            return fn;
        if (prefix == "-")
            return createMultiplyTerm(createConstantTerm(-1), std::move(fn));
        // Text before a function name is a factor: 2sin(x) is 2*sin(x).
        return createMultiplyTerm(parseRecursive(prefix, depth + 1), std::move(fn));
    }
    const std::string left = restorePlaceholders(s.substr(0, pos), groups);
    const std::string right = restorePlaceholders(s.substr(pos + 1), groups);
    ITermPtr a = parseRecursive(left, depth + 1);
    ITermPtr b = parseRecursive(right, depth + 1);
    return createBinaryTerm(op, std::move(a), std::move(b));
}

// Typed text: an ordinary precedence reading. Loosest first: + and -
// (left to right), * and / (left to right, with the implicit products), a
// sign, ^ (right to left, its exponent may carry a sign), the functions and
// leaves. So -2^2 is -(2^2), 2^-1^2 is 2^(-(1^2)) and a/b*c is (a/b)*c.
class TypedReader {
public:
    explicit TypedReader(const std::string& text) : s_(text) {}

    ITermPtr read()
    {
        Node n = expression();
        if (pos_ < s_.size()) {
            if (s_[pos_] == ')')
                throw EInvalidArgument("invalid number of brackets");
            fail();
        }
        return std::move(n.term);
    }

private:
    struct Node {
        ITermPtr term;
        int height = 1;
    };

    // Bounds the recursion of the reader; a bracket level takes four calls,
    // so as many levels are read as by the recursive split.
    class DepthGuard {
    public:
        explicit DepthGuard(int& depth) : depth_(depth)
        {
            if (++depth_ > 4 * kMaxDepth)
                throw EInvalidArgument(kTooDeep);
        }
        ~DepthGuard() { --depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        int& depth_;
    };

    static Node join(ITermPtr term, int h1, int h2)
    {
        const int height = 1 + std::max(h1, h2);
        if (height > kMaxDepth)
            throw EInvalidArgument(kTooDeep);
        return {std::move(term), height};
    }
    static Node binary(const std::string& op, Node a, Node b)
    {
        return join(createBinaryTerm(op, std::move(a.term), std::move(b.term)), a.height, b.height);
    }

    [[noreturn]] void fail() const { throw EInvalidArgument("error while processing '" + s_ + "'"); }

    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    void expect(char c)
    {
        if (!at(c)) {
            if (c == ')' && pos_ >= s_.size())
                throw EInvalidArgument("invalid number of brackets");
            fail();
        }
        ++pos_;
    }

    // The name at the current position: the longest of the known names,
    // empty when none starts here.
    std::string_view nameAt() const
    {
        const std::string_view rest = std::string_view(s_).substr(pos_);
        std::string_view best;
        auto consider = [&](std::string_view name, bool ignoreCase) {
            // Names of another first letter are passed over at once.
            if (name.size() <= best.size() || name.size() > rest.size() ||
                (!ignoreCase && name[0] != rest[0]))
                return;
            if (ignoreCase ? startsWithIgnoringCase(rest, name) : startsWith(rest, name))
                best = rest.substr(0, name.size());
        };
        for (auto name : kQuantityNames)
            consider(name, false);
        for (std::string_view name : {"min", "max", "ln", "sin", "cos", "abs", "e"})
            consider(name, false);
        consider("pi", true);
        if (!rest.empty() && inSet(rest[0], "ahfpnbcrtxyz"))
            consider(rest.substr(0, 1), false);
        return best;
    }

    static bool isFunction(std::string_view name)
    {
        return name == "ln" || name == "sin" || name == "cos" || name == "abs";
    }

    // A factor written without "*": after a number, a variable, e, min, max,
    // ln, a quantity or a bracket (2x, 3(x+1), 2e); after any operand, a
    // function (2sin(x), t*cos(t) written tcos(t)).
    bool implicitFactorFollows() const
    {
        if (pos_ >= s_.size())
            return false;
        const std::string_view name = nameAt();
        if (isFunction(name))
            return true;
        if (numberEnd_ != pos_)
            return false;
        if (s_[pos_] == '(')
            return true;
        return !name.empty() && !sameTextIgnoringCase(name, "pi");
    }

    Node expression()
    {
        DepthGuard guard(depth_);
        Node n = product();
        while (at('+') || at('-')) {
            const std::string op(1, s_[pos_++]);
            n = binary(op, std::move(n), product());
        }
        return n;
    }

    Node product()
    {
        Node n = signed_();
        for (;;) {
            if (at('*') || at('/')) {
                const std::string op(1, s_[pos_++]);
                n = binary(op, std::move(n), signed_());
            } else if (implicitFactorFollows()) {
                n = binary("*", std::move(n), power());
            } else {
                return n;
            }
        }
    }

    Node signed_()
    {
        DepthGuard guard(depth_);
        if (at('+')) {
            ++pos_;
            return signed_();
        }
        if (!at('-'))
            return power();
        ++pos_;
        Node n = signed_();
        if (const auto* c = dynamic_cast<const TConstantTerm*>(n.term.get());
            c != nullptr && dynamic_cast<const TExponentialTerm*>(c) == nullptr)
            return {createConstantTerm(-c->value), n.height};
        return join(createMultiplyTerm(createConstantTerm(-1), std::move(n.term)), 1, n.height);
    }

    Node power()
    {
        DepthGuard guard(depth_);
        Node base = primary();
        if (!at('^'))
            return base;
        ++pos_;
        return binary("^", std::move(base), signed_());
    }

    Node number()
    {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (isDigit(s_[pos_]) || s_[pos_] == '.' || s_[pos_] == ','))
            ++pos_;
        if (at('E')) {
            std::size_t e = pos_ + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-'))
                ++e;
            if (e < s_.size() && isDigit(s_[e])) {
                pos_ = e;
                while (pos_ < s_.size() && isDigit(s_[pos_]))
                    ++pos_;
            }
        }
        numberEnd_ = pos_;
        try {
            return {createConstantTerm(strToFloatAnySeparator(s_.substr(start, pos_ - start)))};
        } catch (const ConvertError&) {
            throw EInvalidArgument("error while processing '" + s_.substr(start, pos_ - start) + "'");
        }
    }

    Node primary()
    {
        DepthGuard guard(depth_);
        if (pos_ >= s_.size())
            fail();
        const char c = s_[pos_];
        if (isDigit(c) || c == '.' || c == ',')
            return number();
        if (c == '(') {
            ++pos_;
            Node n = expression();
            expect(')');
            return n;
        }
        const std::string_view name = nameAt();
        if (name.empty())
            fail();
        pos_ += name.size();
        if (isFunction(name)) {
            Node arg = primary();
            return join(makeFunction(std::string(name), std::move(arg.term)), arg.height, 0);
        }
        if (name == "min" || name == "max") {
            expect('(');
            Node a = expression();
            expect(';');
            Node b = expression();
            expect(')');
            return binary(std::string(name), std::move(a), std::move(b));
        }
        if (name == "e")
            return {createExponentialTerm()};
        if (sameTextIgnoringCase(name, "pi"))
            return {createConstantTerm(std::numbers::pi)};
        if (name.size() == 1)
            return {createVariableTerm(name[0])};
        for (int i = 0; i < kQuantityCount; ++i)
            if (name == kQuantityNames[static_cast<std::size_t>(i)])
                return {createVariableFromRangeArrayTerm(i + 1)};
        fail();
    }

    const std::string& s_;
    std::size_t pos_ = 0;
    std::size_t numberEnd_ = npos; // where the last number read ends
    int depth_ = 0;
};

} // namespace

// ---------------------------------------------------------------- TTermParser

ITermPtr TTermParser::parseTerm(const std::string& term, bool prepare) const
{
    // One pass tells whether the text needs rewriting and what the checks
    // below need; a rewritten text is looked at once more.
    TextScan scan = scanText(term, stripsEAsSymbol());
    std::string rewritten;
    const bool rewrite = scan.emptyBrackets || scan.plusMinus || (!term.empty() && term.front() == '+');
    if (rewrite) {
        rewritten = replaceAll(term, "()", "");
        rewritten = replaceAll(rewritten, "+-", "-");
        if (!rewritten.empty() && rewritten.front() == '+')
            rewritten.erase(0, 1);
        scan = scanText(rewritten, stripsEAsSymbol());
    }
    const std::string& s = rewrite ? rewritten : term;

    for (std::size_t k = 0; k < std::size(kSyntaxPairs); ++k)
        if (scan.pairs & (1u << k))
            throw EInvalidArgument("invalid string '" + std::string(kSyntaxPairs[k]) + "'");

    std::string& rest = scan.rest;
    for (const auto& name : getAllowedNames())
        eraseAllIgnoringCase(rest, name);
    if (!rest.empty()) {
        // A name before "(" that is no function is named as it was typed.
        for (std::size_t i = 0; i < s.size();) {
            if (!std::isalpha(static_cast<unsigned char>(s[i]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_'))
                ++j;
            const std::string word = s.substr(i, j - i);
            if (j < s.size() && s[j] == '(' && word != "ln" && word != "sin" && word != "cos" &&
                word != "abs" && word != "min" && word != "max")
                throw EInvalidArgument("unknown function '" + word + "'");
            i = j;
        }
        throw EInvalidArgument("invalid chars in string '" + rest + "'");
    }

    // Nesting beyond the limit is refused before any level of the parse
    // copies the text.
    if (scan.tooDeep)
        throw EInvalidArgument("invalid number of brackets");

    // Typed text is read with the ordinary precedence; the fully bracketed
    // texts the system writes itself are read by the recursive split.
    ITermPtr t = prepare ? TypedReader(prepareText(s)).read()->simplify() : parseRecursive(prepareText(s), 0);
    tagTerm(*t);
    return t;
}

#define LAMIVEX_TERM_PARSER_KIND(Name, kind, ...)                                                            \
    std::vector<std::string> Name::getAllowedNames() const                                                   \
    {                                                                                                        \
        return {__VA_ARGS__};                                                                                \
    }                                                                                                        \
    void Name::tagTerm(ITerm& term) const                                                                    \
    {                                                                                                        \
        term.setParser(kind);                                                                                \
    }
LAMIVEX_TERM_PARSER_KIND(TGradientTermParser, TP_GRADIENT, "z")
LAMIVEX_TERM_PARSER_KIND(TIndenterTermParser, TP_CUSTOMER_DEFINED_INDENTER, "r")
LAMIVEX_TERM_PARSER_KIND(THeightTermParser, TP_HEIGHT, "h")
LAMIVEX_TERM_PARSER_KIND(TTimeTermParser, TP_TIME, "t", "sin", "cos")
LAMIVEX_TERM_PARSER_KIND(TSettingsTermParser, TP_SETTING, "min", "max", "a", "h")
LAMIVEX_TERM_PARSER_KIND(TManyValuesTermParser, TP_MANY_VALUES, "z", "y", "x", "cos", "sin")
LAMIVEX_TERM_PARSER_KIND(TDefectsTermParser, TP_DEFECT, "a", "f")
LAMIVEX_TERM_PARSER_KIND(TPoissonTermParser, TP_POISSON, "n")
LAMIVEX_TERM_PARSER_KIND(TForceTermParser, TP_FORCE, "f")
LAMIVEX_TERM_PARSER_KIND(TStressTermParser, TP_STRESS, "p")
LAMIVEX_TERM_PARSER_KIND(TCTermParser, TP_C, "c")
LAMIVEX_TERM_PARSER_KIND(TTiltingAngleTermParser, TP_TILTING_ANGLE, "b")
LAMIVEX_TERM_PARSER_KIND(TInclinedTermParser, TP_INCLINED, "x", "sin", "cos", "pi")
#undef LAMIVEX_TERM_PARSER_KIND

std::string TUserDefinedTermParser::prepareText(const std::string& text) const
{
    std::string s = text;
    for (auto name : kQuantityNames)
        s = replaceAllIgnoringCase(s, name, "(" + std::string(name) + ")");
    return replaceAll(s, ")(", ")*(");
}

std::vector<std::string> TUserDefinedTermParser::getAllowedNames() const
{
    std::vector<std::string> names{"min", "max"};
    for (auto name : kQuantityNames)
        names.emplace_back(name);
    names.emplace_back("e");
    return names;
}

void TUserDefinedTermParser::tagTerm(ITerm& term) const
{
    term.setParser(TP_USER_DEFINED);
}

ITermParserPtr TTermParserFactory::createTermParser(TTermParserTypes parserType)
{
    switch (parserType) {
    case TP_CUSTOMER_DEFINED_INDENTER:
        return std::make_shared<TIndenterTermParser>();
    case TP_HEIGHT:
        return std::make_shared<THeightTermParser>();
    case TP_TIME:
        return std::make_shared<TTimeTermParser>();
    case TP_SETTING:
        return std::make_shared<TSettingsTermParser>();
    case TP_MANY_VALUES:
        return std::make_shared<TManyValuesTermParser>();
    case TP_USER_DEFINED:
        return std::make_shared<TUserDefinedTermParser>();
    case TP_DEFECT:
        return std::make_shared<TDefectsTermParser>();
    case TP_POISSON:
        return std::make_shared<TPoissonTermParser>();
    case TP_FORCE:
        return std::make_shared<TForceTermParser>();
    case TP_STRESS:
        return std::make_shared<TStressTermParser>();
    case TP_C:
        return std::make_shared<TCTermParser>();
    case TP_TILTING_ANGLE:
        return std::make_shared<TTiltingAngleTermParser>();
    case TP_INCLINED:
        return std::make_shared<TInclinedTermParser>();
    default:
        return std::make_shared<TGradientTermParser>();
    }
}

ITermPtr parseTermOfType(TTermParserTypes parserType, const std::string& term, bool prepare)
{
    return TTermParserFactory::createTermParser(parserType)->parseTerm(term, prepare);
}

ITermPtr parseGradientTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_GRADIENT, t, p);
}
ITermPtr parseIndenterTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_CUSTOMER_DEFINED_INDENTER, t, p);
}
ITermPtr parseHeightTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_HEIGHT, t, p);
}
ITermPtr parseSettingTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_SETTING, t, p);
}
ITermPtr parseUserDefinedTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_USER_DEFINED, t, p);
}
ITermPtr parseForceTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_FORCE, t, p);
}
ITermPtr parseTiltingAngleTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_TILTING_ANGLE, t, p);
}
ITermPtr parseInclinedTerm(const std::string& t, bool p)
{
    return parseTermOfType(TP_INCLINED, t, p);
}

// ---------------------------------------------------------------- constructors

ITermPtr createConstantTerm(double aValue)
{
    return std::make_shared<TConstantTerm>(aValue);
}
ITermPtr createExponentialTerm()
{
    return std::make_shared<TExponentialTerm>();
}

ITermPtr createVariableTerm(char aLetter)
{
    switch (aLetter) {
    case 'x':
        return std::make_shared<TVariableXTerm>();
    case 'y':
        return std::make_shared<TVariableYTerm>();
    case 'z':
        return std::make_shared<TVariableZTerm>();
    case 't':
        return std::make_shared<TVariableTTerm>();
    case 'c':
        return std::make_shared<TVariableCTerm>();
    case 'b':
        return std::make_shared<TVariableBTerm>();
    case 'f':
        return std::make_shared<TVariableFTerm>();
    case 'r':
        return std::make_shared<TVariableRTerm>();
    case 'a':
        return std::make_shared<TVariableATerm>();
    case 'h':
        return std::make_shared<TVariableHTerm>();
    case 'p':
        return std::make_shared<TVariablePTerm>();
    case 'n':
        return std::make_shared<TVariableNTerm>();
    default:
        throw EInvalidArgument("no variable " + std::string(1, aLetter));
    }
}

ITermPtr createVariableFromRangeArrayTerm(int aFieldPos)
{
    return std::make_shared<TVariableFromRangeArrayTerm>(aFieldPos);
}
ITermPtr createAddTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TAddTerm>(std::move(a), std::move(b));
}
ITermPtr createSubstractTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TSubstractTerm>(std::move(a), std::move(b));
}
ITermPtr createMultiplyTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TMultiplyTerm>(std::move(a), std::move(b));
}
ITermPtr createDivideTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TDivideTerm>(std::move(a), std::move(b));
}
ITermPtr createPowerTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TPowerTerm>(std::move(a), std::move(b));
}
ITermPtr createMinTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TMinTerm>(std::move(a), std::move(b));
}
ITermPtr createMaxTerm(ITermPtr a, ITermPtr b)
{
    return std::make_shared<TMaxTerm>(std::move(a), std::move(b));
}
ITermPtr createAbsTerm(ITermPtr a)
{
    return std::make_shared<TAbsTerm>(std::move(a));
}
ITermPtr createCosinusTerm(ITermPtr a)
{
    return std::make_shared<TCosinusTerm>(std::move(a));
}
ITermPtr createNaturalLogTerm(ITermPtr a)
{
    return std::make_shared<TNaturalLogTerm>(std::move(a));
}
ITermPtr createSinusTerm(ITermPtr a)
{
    return std::make_shared<TSinusTerm>(std::move(a));
}

ITermPtr createBinaryTerm(const std::string& op, ITermPtr a, ITermPtr b)
{
    if (op == "*")
        return createMultiplyTerm(std::move(a), std::move(b));
    if (op == "+")
        return createAddTerm(std::move(a), std::move(b));
    if (op == "/")
        return createDivideTerm(std::move(a), std::move(b));
    if (op == "-")
        return createSubstractTerm(std::move(a), std::move(b));
    if (op == "^")
        return createPowerTerm(std::move(a), std::move(b));
    if (op == "min")
        return createMinTerm(std::move(a), std::move(b));
    return createMaxTerm(std::move(a), std::move(b));
}

} // namespace lamivex
