// The timber-list program as its tests run it: the main program's profile choosing the language in a
// scratch home, the list halle.hlz there, the program started on a command line and ended as the
// user ends it, the message boxes recorded and the dialogs it shows cancelled (the timber settings
// it asks for when a list with timber opens).
#pragma once

#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/ModalEnder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/view/QvView.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class UiQorvin : public UiTest
{
protected:
    // The main program's profile choosing the language; the list the command line names.
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        m_Home.Put("Tamrol/INITS/TAMROL.INI", "[SPRACHE]\nSPRACHE=" + m_strSprache + "\n");
        std::ifstream in(TestDataFolder("model") / "transfer" / "halle.HLZ", std::ios::binary);
        m_strListe = m_Home.Put("listen/halle.hlz", std::string(std::istreambuf_iterator<char>(in), {}));
    }

    // Starts the program on the command line; answers whether it started.
    bool Starte(const CString& commandLine)
    {
        m_Kommandozeile.assign(commandLine.GetString(),
                               commandLine.GetString() + commandLine.GetLength() + 1);
        m_App.m_lpCmdLine = m_Kommandozeile.data();
        return AfxStartApp(m_App) != FALSE;
    }

    // A grid row's cells in grid-column order, " | " between them, the line breaks of the header
    // as blanks; the empty cells after a comment's or a sum's last text left off.
    static CString Zeile(const CQvView& view, int nZeile)
    {
        std::vector<CString> zellen;
        for (int nSpalte = 0; nSpalte < CSpalte::kTypen; ++nSpalte)
        {
            zellen.push_back(view.GetCellText(nZeile, nSpalte));
            zellen.back().Replace("\n", " ");
        }
        while (!zellen.empty() && zellen.back().IsEmpty())
            zellen.pop_back();
        CString zeile;
        for (std::size_t i = 0; i < zellen.size(); ++i)
            zeile += (i ? " | " : "") + zellen[i];
        return zeile;
    }

    static CString ProgramForm(CString path)
    {
        path.Replace('/', '\\');
        return path;
    }

    // Closes the window as the user does, then ends the program.
    void Beende()
    {
        if (CWnd* pMain = m_App.m_pMainWnd)
            pMain->SendMessage(WM_CLOSE);
        AfxPumpMessages();
        m_App.ExitInstance();
    }

    ModalEnder m_Dialoge{ModalEnder::kCancel};
    std::string m_strSprache = "E";
    ScratchFolder m_Home;
    RecordedMessageBoxes m_Boxen;
    CQorvinApp m_App;
    CString m_strListe;
    std::vector<char> m_Kommandozeile;
};
