/*
 * Compares what a stage's clips define with the names its C++ source mentions. StageCheck first
 * gathers paths, labels, flags and calls from the tree of definitions. It then asks the stage
 * about the calls, judges each string literal of the source by the code around it, and looks for
 * the pictures that the stage needs. The gathered sets stay as they are after the constructor, so
 * the three checks do not depend on each other's order.
 */
#include <QRegularExpression>

#include "check/checks.h"
#include "data/pro.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

/// A string literal of a source file, with the code on either side of it as far as the next ones.
struct Literal {
    std::string text;
    int line;
    QString before;
    QString after;
};

/// Those that look like names, except on lines that say "// not content".
std::vector<Literal> namesIn(const std::string& source) {
    // Comments, includes and character literals are matched first, so that a quote inside them
    // does not open a string. Only the string alternative has a group, which holds the text
    // without its quotes.
    static const QRegularExpression token(
        QStringLiteral(R"re(//.*|/\*[\s\S]*?\*/|#include.*|'(?:\\.|[^'\\\n])'|"((?:\\.|[^"\\\n])*)")re"));
    // At least one letter is needed, and otherwise only word characters, dots and slashes:
    // "door.left" is a name, while "12" and "two words" are not.
    static const QRegularExpression name(QStringLiteral(R"(^[\w./]*[A-Za-z][\w./]*$)"));
    const QString code = QString::fromStdString(source);
    std::vector<Literal> all;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(code)) {
        const int line = int(code.first(match.capturedStart()).count(u'\n')) + 1;
        // Starts at the end of the last match of any kind, so a comment between two strings cuts
        // this context short.
        const QString between = code.mid(end, match.capturedStart() - end).simplified();
        end = match.capturedEnd();
        if (match.captured().startsWith(u"// not content")) {
            // Works backwards: a comment that runs to the end of its line comes after all the
            // strings there, which are already in the list.
            std::erase_if(all, [line](const Literal& literal) { return literal.line == line; });
        }
        // For anything but a string the group is empty and fails the pattern.
        if (!name.match(match.captured(1)).hasMatch()) continue;
        all.push_back({match.captured(1).toStdString(), line, between, code.mid(end, 80).simplified()});
    }
    return all;
}

bool endsLike(const QString& code, const char* pattern) {
    // Anchored at the end, so the pattern has to meet the code just before the literal. Both sides
    // were simplified, which is why the patterns allow for at most one space.
    return code.contains(QRegularExpression(QString::fromUtf8(pattern) + u'$'));
}

class StageCheck {
public:
    StageCheck(const Clip& stage, const StageSource& source, const Pro& pro, Problems& problems)
        : stage_(stage), source_(source), pro_(pro), problems_(problems) {
        gather(stage.definition(), "");
        // Item ids count as known words, so that a literal which is just an id passes the last
        // test of faultOf.
        for (int item = 0; item < pro.ITEM_NUM(); ++item) words_.insert(pro.getItemName(item));
    }

    void checkCalls() const {
        stage_.definition().forEachAction([&](const Action& action, std::string path) {
            if (action.verb != Verb::call) return;
            // A clip that comes on a later frame will ask the holders that are there now.
            while (!path.empty() && !dynamic_cast<Clip*>(stage_.find(path))) {
                // Drops the last part until a clip is found: "a.b.c" becomes "a.b", then "a", and
                // at last the empty path, which means the stage itself.
                path.erase(path.find('.') == std::string::npos ? 0 : path.rfind('.'));
            }
            const Clip& caller = path.empty() ? stage_ : stage_.clip(path);
            if (!caller.answersCall(action.word)) problems_.add(action.where, "nobody answers '" + action.word + "'");
        });
    }

    void checkSource() const {
        const Literal* previous = nullptr;
        // The list must stay unchanged during the loop, because previous points into it.
        const std::vector<Literal> names = namesIn(source_.text);
        for (const Literal& literal : names) {
            const std::string fault = faultOf(literal, previous);
            if (!fault.empty()) problems_.add(source_.file + ":" + std::to_string(literal.line), fault);
            for (int item = 0; item < pro_.ITEM_NUM(); ++item) {
                const std::string id = pro_.getItemName(item);
                // A piece stands for every item that begins with it: "key" + number asks for the
                // pictures of both key1 and key2, if the table has them.
                if (id == literal.text || (isPiece(literal) && id.starts_with(literal.text)))
                    expectPicture("IMG_ITEM_" + id);
            }
            // Set after each name, faulty or not, because a label is judged by the name directly
            // before it.
            previous = &literal;
        }
    }

    void checkOwnPictures() const {
        // Without a leading zero, unlike the file names: stage 7 needs IMG_SITUATION7.
        const std::string number = std::to_string(source_.stageNo);
        expectPicture("IMG_SITUATION" + number);
        if (source_.stageNo == 29 || source_.stageNo == 30) expectPicture("IMG_SITUATION" + number + "_MI");
        for (int index = 0; index < pro_.getSituationCollectionNum(source_.stageNo); ++index) {
            expectPicture("IMG_SEAL_" + number + "_" + std::to_string(index));
        }
    }

private:
    // Walks down the tree and joins names with dots, so a clip b inside a is stored as "a.b". The
    // labels of the stage itself get the empty path.
    void gather(const ClipDef& def, const std::string& path) {
        for (const auto& [label, frame] : def.labels) {
            words_.insert(label);
            labels_.insert({path, label});
        }
        for (const auto& [frame, script] : def.scripts) {
            for (const Action& action : script) {
                words_.insert(action.flag);
                if (action.verb == Verb::call) calls_.insert(action.word);
            }
        }
        for (const Placement& child : def.children) {
            const std::string below = path.empty() ? child.name : path + "." + child.name;
            paths_.insert(below);
            // A placement without a clip definition still has its path recorded, but there is
            // nothing below it to gather.
            if (child.clip) gather(*child.clip, below);
        }
    }

    /// Of a name that is put together with +.
    static bool isPiece(const Literal& literal) {
        return literal.before.endsWith(u'+') || literal.after.startsWith(u'+');
    }

    /// True for the first argument of what looks a path up from the stage itself.
    static bool isStagePath(const Literal& literal) {
        // The lookbehind refuses calls made on another object: in door.clip("knob") the path
        // starts from door and not from the stage.
        return !isPiece(literal) &&
               endsLike(literal.before, R"((?<![.>\w])(clip|node|text|onTap|onPress|shown|started|held)\( ?)");
    }

    // Returns an empty string when nothing is wrong. The first case that applies decides, so the
    // exact tests must stay ahead of the loose one at the end.
    std::string faultOf(const Literal& literal, const Literal* previous) const {
        const std::string& text = literal.text;
        const std::string quoted = "'" + text + "'";
        // The stage itself is asked as well, for the names that reach onCall through a list or a helper.
        if (endsLike(literal.before, R"(\bonCall\( ?)") || stage_.answersCall(text)) {
            const auto made = [&](const std::string& call) {
                // Only the beginning of a composed name is known, so any call that starts with it
                // will do.
                return isPiece(literal) ? call.starts_with(text) : call == text;
            };
            return std::ranges::any_of(calls_, made) ? "" : "no clip calls " + quoted;
        }
        // These are the code's to name.
        if (endsLike(literal.before, R"(\b(setName|on|dispatch)\( ?)") || text.starts_with("EVENT_")) return "";
        if (text.find('/') != std::string::npos) {
            // When symbol throws a runtime_error, attempt records it under the error's own text;
            // the empty result then keeps checkSource from adding a second line. A piece is not
            // looked up, as it is no full name.
            if (!isPiece(literal)) problems_.attempt([&] { stage_.runtime().library().symbol(text); });
            return "";
        }
        if (isStagePath(literal)) return paths_.contains(text) ? "" : "no instance " + quoted;

        // In clip("door").gotoAndPlay("open") the code between the two names is ").gotoAndPlay(",
        // so "open" has to be a label of door. In started("door", "open") only a comma stands
        // between them, and the code before "door" decides.
        const bool labelOfPrevious = previous && isStagePath(*previous) && !isPiece(literal) &&
                                     (endsLike(literal.before, R"(^\) ?\.(gotoAndPlay|gotoAndStop|frameOf)\( ?)") ||
                                      (literal.before == u"," && endsLike(previous->before, R"((started|held)\( ?)")));
        if (labelOfPrevious) {
            return labels_.contains({previous->text, text}) ? "" : "'" + previous->text + "' has no label " + quoted;
        }

        // For names whose use is not recognised. "knob" is accepted when there is a path
        // "door.knob", and a piece when it occurs anywhere in a known name.
        const auto means = [&](const std::string& known) {
            if (isPiece(literal)) return known.find(text) != std::string::npos;
            return known == text || known.ends_with("." + text);
        };
        for (const auto* known : {&paths_, &words_, &calls_}) {
            if (std::ranges::any_of(*known, means)) return "";
        }
        return quoted + " is no instance, label, flag, callback or item of the stage";
    }

    void expectPicture(const std::string& name) const {
        if (stage_.runtime().library().tryLocate(name).empty()) {
            problems_.add(stage_.definition().where, "the stage needs a picture " + name);
        }
    }

    // These only refer to the caller's objects, so a StageCheck must not outlive the call that
    // made it.
    const Clip& stage_;
    const StageSource& source_;
    const Pro& pro_;
    Problems& problems_;
    std::set<std::string> paths_;
    /// Labels, flags and item ids.
    std::set<std::string> words_;
    /// The callbacks that its clips make.
    std::set<std::string> calls_;
    /// With the path of the clip that has each.
    std::set<std::pair<std::string, std::string>> labels_;
};

}  // namespace

void checkStage(const Clip& stage, const StageSource& source, const Pro& pro, Problems& problems) {
    const StageCheck check(stage, source, pro, problems);
    check.checkCalls();
    check.checkSource();
    check.checkOwnPictures();
}

}  // namespace trm
