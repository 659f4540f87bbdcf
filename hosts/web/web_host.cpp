#include "hosts/web/web_host.h"

#include <string_view>
#include <utility>

#include "engine/pack.h"

namespace hosts {

using emscripten::val;

namespace {

std::optional<engine::Bytes> bytesOf(const val& array) {
    if (array.isNull()) return std::nullopt;
    engine::Bytes bytes(array["length"].as<size_t>());
    viewOf(bytes).call<void>("set", array);
    return bytes;
}

// Whether a file that the game fetches came as it was made: a pack as that module's, sealed. The
// game opens it itself, and opening the biggest twice would hold up a frame.
bool opens(std::string_view name, const engine::Bytes& bytes) {
    constexpr std::string_view kPack = ".pack";
    if (!name.ends_with(kPack)) return true;
    name.remove_suffix(kPack.size());
    return engine::Pack::sealed(bytes, name);
}

}  // namespace

bool openCanvas(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.antialias = false;
    attributes.enableExtensionsByDefault = false;
    attributes.stencil = true;
    const auto context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    return context > 0 &&
           emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

WebHost::WebHost(val device) : device_(std::move(device)) {}

int WebHost::expect(Reply reply) {
    requests_[++lastRequest_] = std::move(reply);
    return lastRequest_;
}

void WebHost::settle(int request, val result) {
    due_.push_back([this, request, result] { requests_.extract(request).mapped()(result); });
}

void WebHost::pump() {
    engine::deliver(std::exchange(due_, {}), due_);
}

engine::gles::GlesRenderer& WebHost::renderer() {
    // Asked each time, since the page hears of a loss only later.
    renderer_.setContextLost(
        emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context()));
    return renderer_;
}

void WebHost::fetch(const std::string& name,
                    std::function<void(std::optional<engine::Bytes>)> done) {
    // What the browser hands over whole but does not open may be a copy that it kept of a download
    // that was cut: it is fetched once more, past its cache, and the game judges that one.
    use("fetch", expect([this, name, done](const val& array) {
            auto bytes = bytesOf(array);
            if (!bytes || opens(name, *bytes)) return done(std::move(bytes));
            use("refetch", expect([done](const val& again) { done(bytesOf(again)); }), name);
        }),
        name);
}

std::optional<engine::Bytes> WebHost::readFile(const std::string& name, size_t limit) {
    return bytesOf(use("readFile", name, static_cast<double>(limit)));
}

bool WebHost::writeFile(const std::string& name, const engine::Bytes& bytes) {
    return use("writeFile", name, viewOf(bytes)).isTrue();
}

void WebHost::requestStorage(std::function<void(bool granted)> done) {
    due_.push_back([done] { done(true); });
}

bool WebHost::openLink(const std::string& url, const std::string& /*window*/) {
    trace("link", url);
    return use("openLink", url).isTrue();
}

void WebHost::ask(const engine::Question& question, std::function<void(bool yes)> answered) {
    use("ask", expect([answered](const val& yes) { answered(yes.isTrue()); }), question.title,
        question.message, question.yes, question.no);
}

void WebHost::trace(std::string_view kind, std::string_view what) {
    use("trace", std::string(kind), std::string(what));
}

void WebHost::fail(std::string_view error) {
    report(error);
    device_.call<void>("fail", std::string(error));
}

void WebHost::report(std::string_view error) {
    device_.call<void>("report", std::string(error));
}

}  // namespace hosts
