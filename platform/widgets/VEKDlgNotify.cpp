#include <widgets/VEKDlgNotify.h>

#include <deque>

namespace {

std::deque<int> queuedAnswers;
std::vector<VEKDlgNotify::ShownBox> shownBoxes;

} // namespace

int VEKDlgNotify::DisplayBlocked(const VEKUnicodeString& text, const VEKUnicodeString& title)
{
    SetText(text);
    SetTitle(title);
    shownBoxes.push_back({GetName(), GetStyle(), title, text});
    if (queuedAnswers.empty())
        return AnswerOK;
    const int answer = queuedAnswers.front();
    queuedAnswers.pop_front();
    return answer;
}

void VEKDlgNotify::QueueAnswer(int answer)
{
    queuedAnswers.push_back(answer);
}

std::vector<VEKDlgNotify::ShownBox> VEKDlgNotify::TakeShownBoxes()
{
    return std::exchange(shownBoxes, {});
}
