// While it lives, message boxes are recorded instead of shown, each answered with its default button.
#pragma once

#include "platform/base/MessageBox.h"

#include <string>
#include <vector>

class RecordedMessageBoxes
{
public:
    RecordedMessageBoxes()
    {
        Texts().clear();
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

private:
    static int Record(HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
    {
        Texts().push_back(lpText);
        return AfxDefaultMessageBoxAnswer(uType);
    }
};
