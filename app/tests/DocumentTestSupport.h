// What the project document tests share: the file chooser answered from a queue, the message boxes
// recorded, and the files of a folder by name.
#pragma once

#include "platform/base/MessageBox.h"
#include "platform/base/String.h"
#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

class CBauvorhaben;

struct ShownMessage
{
    CString strText;
    CString strCaption;
    UINT nType = 0;
};

// While it lives, the chooser takes its answers from the queue (Cancel when it is empty) and every
// message box is recorded and answered with m_nAnswer, or its default button while that is 0.
class ScriptedUser
{
public:
    ScriptedUser()
    {
        s_pCurrent = this;
        CFileDialog::SetChooser(
            [](const CFileChooserRequest& request) -> std::optional<CFileChooserAnswer>
            {
                s_pCurrent->m_Requests.push_back(request);
                if (s_pCurrent->m_Answers.empty())
                    return std::nullopt;
                CFileChooserAnswer answer = s_pCurrent->m_Answers.front();
                s_pCurrent->m_Answers.pop_front();
                return answer;
            });
        AfxSetMessageBoxHandler(
            [](HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
            {
                s_pCurrent->m_Messages.push_back({lpText, lpCaption, uType});
                return s_pCurrent->m_nAnswer ? s_pCurrent->m_nAnswer : AfxDefaultMessageBoxAnswer(uType);
            });
    }
    ~ScriptedUser()
    {
        CFileDialog::SetChooser({});
        AfxSetMessageBoxHandler(nullptr);
        s_pCurrent = nullptr;
    }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // The next file dialog answers this path with the file type at this index (from 0).
    void Choose(const CString& path, int nTypeIndex = 0) { m_Answers.push_back({path, nTypeIndex}); }

    std::deque<CFileChooserAnswer> m_Answers;
    std::vector<CFileChooserRequest> m_Requests;
    std::vector<ShownMessage> m_Messages;
    int m_nAnswer = 0;

private:
    static inline ScriptedUser* s_pCurrent = nullptr;
};

// The names of the files in a folder.
inline std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The bytes of a file, empty when it cannot be read.
std::string DateiBytes(const CString& path);
// A storey of that name with as many square ground plans and floors.
void FuegeGeschossHinzu(CBauvorhaben& projekt, const char* pszName, int nHausGruende, int nBoeden = 0);
// The names of the project's storeys in their order.
std::vector<CString> GeschossNamen(const CBauvorhaben* pProjekt);
// Rewrites a saved project file as one whose project record has an older data version (17 to 20);
// below 20 the record held neither of the version texts.
void MacheAlteProjektVersion(const CString& path, WORD nVersion);
