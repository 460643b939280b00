#include "platform/web/Browser.h"

#include <emscripten.h>
#include <map>
#include <utility>

namespace plat
{
namespace
{
std::map<int, std::function<void()>>& Passes()
{
    static std::map<int, std::function<void()>> passes;
    return passes;
}

// Suspends the game (asyncify) until the browser's next animation frame.
// (No arrow functions: the macro passes the body through the preprocessor, which splits "=>".)
EM_ASYNC_JS(void, AwaitAnimationFrame, (),
            { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

} // namespace

void WaitForBrowserFrame()
{
    AwaitAnimationFrame();
    // Copied first: a pass may remove itself.
    const std::map<int, std::function<void()>> passes = Passes();
    for (const auto& [id, pass] : passes)
    {
        if (Passes().count(id) != 0)
        {
            pass();
        }
    }
}

int AddBetweenFrames(std::function<void()> pass)
{
    static int lastId = 0;
    Passes().emplace(++lastId, std::move(pass));
    return lastId;
}

void RemoveBetweenFrames(int id)
{
    Passes().erase(id);
}

} // namespace plat
