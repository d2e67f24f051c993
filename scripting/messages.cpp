// The log line and message boxes with their single pending callback.
#include "scripting/bind.hpp"
#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

void Library::writeLine() {
  detail::enterScripts();
  host_->ScriptPrint(line_);
}

void Library::print(Args args) {
  std::string& out = line();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ' ';
    args[i].appendTo(out);
  }
  writeLine();
}

void Library::ShowMessageBox(Args args) {
  detail::enterScripts();
  // Titles and texts are text keys or literal texts; anything else goes through in its string form.
  const std::string title = args.size() > 0 ? args[0].str() : std::string("nil");
  const std::string text = args.size() > 1 ? args[1].str() : std::string("nil");
  host_->ScriptShowMessageBox(title, text);
  // Only a box that opened has a callback: one the host refused (by throwing) leaves the pending one
  // as it was. The new box's callback replaces whatever was pending, even while the earlier box is
  // still open.
  messageBoxCallback_ = args.size() > 2 ? args[2] : Value();
  messageBoxCallbackParams_.assign(args.size() > 3 ? args.begin() + 3 : args.end(), args.end());
}

namespace {
const char* kindName(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Bool:
      return "boolean";
    case Value::Kind::Number:
      return "number";
    case Value::Kind::Text:
      return "string";
    case Value::Kind::Unit:
      return "userdata";
    case Value::Kind::List:
      return "table";
    default:
      return "nil";
  }
}
}  // namespace

void Library::Tul_MessageBoxFinished(const Value&) {
  detail::enterScripts();
  // Cleared before the call, so a callback that opens a new box installs that box's callback.
  const Value pending = std::move(messageBoxCallback_);
  std::vector<Value> params = std::move(messageBoxCallbackParams_);
  messageBoxCallback_ = Value();
  messageBoxCallbackParams_.clear();
  if (pending.isNil()) return;
  if (!pending.isFunction())
    throw ScriptError(std::string("attempt to call a ") + kindName(pending) + " value");
  runCallback(pending.asFunction(), Args(params));
}

void Library::ShowMessageBoxes(Args args) {
  showMessageBoxesFrom(1, std::vector<Value>(args.begin(), args.end()));
}

void Library::showMessageBoxesFrom(double offset, const std::vector<Value>& argTable) {
  detail::enterScripts();
  const std::size_t p = toInteger<std::size_t>(offset);  // 1-based position in argTable
  if (p < 1 || p > argTable.size()) return;
  const Value& here = argTable[p - 1];
  if (here.isText() && p < argTable.size()) {
    static const char* const kName = "_ShowMessageBoxes";
    const Value step[] = {here, argTable[p], bindMember<&Library::showMessageBoxesFrom>(this, kName),
                          Value(static_cast<double>(p + 2)),
                          Value(List(std::make_shared<const std::vector<Value>>(argTable)))};
    ShowMessageBox(Args(step));
    return;
  }
  if (here.isFunction()) {
    runCallback(here.asFunction(), Args(argTable).subspan(p));
    return;
  }
  // A title without a text, a number or any other value ends the chain silently.
}

}  // namespace bs
