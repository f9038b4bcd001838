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
    static int Record(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
    {
        Texts().push_back(lpText);
        Captions().push_back(lpCaption ? lpCaption : "");
        return AfxDefaultMessageBoxAnswer(uType);
    }
};
