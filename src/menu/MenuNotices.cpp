// The notices of the menu: what happened to the save file or to a level, shown one at a time in a box over
// the screens.
#include "audio/SoundManager.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "data/WideText.h"
#include "input/Input.h"
#include "menu/Menu.h"
#include "platform/InputDevices.h"
#include "ui/WindowContainer.h"
#include "ui/WindowFlags.h"

#include <algorithm>

namespace
{
// A folder longer than this many characters is shown on several lines, broken after its separators.
constexpr size_t kFolderLineLength = 50;

// Looks up the localized text for a reference name; every notice string in this file goes through
// it.
std::u16string Text(const char* refName)
{
    return g_localization->GetText(refName);
}

// The folder as it is shown: a long one is broken after a '/' so that it stays inside the box.
std::u16string ShownFolder(const std::string& folder)
{
    // Cuts the folder into pieces that each run from one '/' to the next or to the end; searching
    // from at + 1 keeps the '/' a piece starts with. A break goes in before a piece when the line
    // already has text and would pass kFolderLineLength, so the new line begins with that '/'. For
    // example, a 40-character piece followed by a 15-character one reaches 55 > 50. A single
    // longer piece is never split, and an empty folder gives an empty string.
    std::u16string shown;
    size_t lineStart = 0;
    size_t at = 0;
    while (at < folder.size())
    {
        const size_t next = std::min(folder.find('/', at + 1), folder.size());
        if (at > lineStart && next - lineStart > kFolderLineLength)
        {
            shown += u"\n";
            lineStart = at;
        }
        shown += Utf8ToWide(folder.substr(at, next - at));
        at = next;
    }
    return shown;
}

// Known failures map to their localized sentence; Other, or any value the switch does not list,
// falls through to the free-text reason carried in the notice.
std::u16string FailureReason(const sSaveNotice& notice)
{
    switch (notice.failure)
    {
    case eSaveFailure::DiskFull:
        return Text("saveFailureDiskFull");
    case eSaveFailure::ReadOnly:
        return Text("saveFailureReadOnly");
    case eSaveFailure::NoPermission:
        return Text("saveFailureNoPermission");
    case eSaveFailure::FolderInTheWay:
        return Text("saveFailureFolderInTheWay");
    case eSaveFailure::NoFolder:
        return Text("saveFailureNoFolder");
    case eSaveFailure::Other:
        break;
    }
    return Utf8ToWide(notice.reason);
}
} // namespace

// The text always has the shown folder filled into its placeholder. The highlight is the kept-as
// name for SetAside and PartlyKept, and the failure reason for every other kind.
cMenu::sNotice cMenu::DescribeSaveNotice(const sSaveNotice& notice)
{
    const std::u16string folder = ShownFolder(notice.folder);
    switch (notice.kind)
    {
    case sSaveNotice::eKind::SetAside:
        return {FillPlaceholders(Text("saveSetAside"), {folder}), Utf8ToWide(notice.keptAs)};
    case sSaveNotice::eKind::PartlyKept:
        return {FillPlaceholders(Text("savePartlyKept"), {folder}), Utf8ToWide(notice.keptAs)};
    case sSaveNotice::eKind::NotSetAside:
        return {FillPlaceholders(Text("saveNotSetAside"), {folder}), FailureReason(notice)};
    case sSaveNotice::eKind::SaveFailed:
        break;
    }
    return {FillPlaceholders(Text("saveFailed"), {folder}), FailureReason(notice)};
}

// A notice is dropped silently when it equals the one on screen, when an equal one already waits,
// or when the queue already holds kMaxWaitingNotices.
void cMenu::AddNotice(const std::u16string& text, const std::u16string& highlight)
{
    const sNotice notice{text, highlight};
    // The shown notice counts only while the box is visible, so once it is closed the same text
    // can be queued again.
    const bool known = notice == shownNotice && IsNoticeShown();
    if (known || waitingNotices.size() >= kMaxWaitingNotices ||
        std::find(waitingNotices.begin(), waitingNotices.end(), notice) != waitingNotices.end())
    {
        return;
    }
    waitingNotices.push_back(notice);
}

bool cMenu::IsNoticeShown() const
{
    return (noticeBox->flags & IWindowObject::Hidden) == 0;
}

void cMenu::CloseNotice()
{
    SetFlag(*noticeBox);
}

// Each call first queues the store's save notices, even while one is on screen. It then shows the
// oldest waiting one only if the box is hidden, playing the sound once per notice shown.
void cMenu::ShowWaitingNotice()
{
    for (const sSaveNotice& notice : g_profileStore.TakeNotices())
    {
        const sNotice described = DescribeSaveNotice(notice);
        AddNotice(described.text, described.highlight);
    }
    if (IsNoticeShown() || waitingNotices.empty())
    {
        return;
    }
    shownNotice = waitingNotices.front();
    waitingNotices.pop_front();
    ClearFlag(*noticeBox);
    g_soundManager->PlaySound("messageBox", false);
}

void cMenu::HandleNoticeInput()
{
    // Return, keypad Enter and Escape close the box directly, without going through the OK
    // button's action.
    if (g_input->IsKeyPressed(plat::DIK_RETURN) || g_input->IsKeyPressed(plat::DIK_NUMPADENTER) ||
        g_input->IsKeyPressed(plat::DIK_ESCAPE))
    {
        CloseNotice();
        return;
    }
    const bool clicked = g_input->IsMouseButtonClicked(0);
    // The box gets the mouse only on a click or a move, which is enough to keep its hover state in
    // step with the pointer.
    if (clicked || g_input->GetMouseDelta(0) != 0 || g_input->GetMouseDelta(1) != 0)
    {
        int x = 0;
        int y = 0;
        g_input->GetMousePosition(x, y);
        noticeBox->HandleMouse(x, y, clicked);
    }
}
