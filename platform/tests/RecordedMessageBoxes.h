// While it lives, message boxes are recorded instead of shown, each answered from the answers given
// and then with its default button.
#pragma once

#include "platform/base/MessageBox.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class RecordedMessageBoxes
{
public:
    explicit RecordedMessageBoxes(std::deque<int> answers = {})
    {
        Answers() = std::move(answers);
        Texts().clear();
        Captions().clear();
        AfxSetMessageBoxHandler(&Record);
    }
    ~RecordedMessageBoxes() { AfxSetMessageBoxHandler(nullptr); }
    RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
    RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

    // The texts of the boxes so far, in order.
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> texts;
        return texts;
    }
    // Their titles, in the same order.
    static std::vector<std::string>& Captions()
    {
        static std::vector<std::string> captions;
        return captions;
    }

private:
    static std::deque<int>& Answers()
    {
        static std::deque<int> answers;
        return answers;
    }
    static int Record(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
    {
        Texts().push_back(lpText);
        Captions().push_back(lpCaption ? lpCaption : "");
        if (Answers().empty())
            return AfxDefaultMessageBoxAnswer(uType);
        const int nAnswer = Answers().front();
        Answers().pop_front();
        return nAnswer;
    }
};
