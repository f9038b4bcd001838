// A transfer of the tests: a writer that writes nothing, its member frame set outright on a member of
// given measures, its error file in a folder of its own, a program environment that names the
// project and the test switch as the test says, and the message boxes answered as the test says.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "model/members/Holz.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class CTestUebergabe : public CMaschinenUebergabe
{
public:
    explicit CTestUebergabe(int nFamilie = kFamilieK1) { m_nFamilie = nFamilie; }

    BOOL BearbeitungMoeglich(int nCode) override { return nCode != m_nUnmoeglich; }
    BOOL DateienOeffnen() override { return TRUE; }
    BOOL ZielpfadPruefen() override { return TRUE; }
    void HolzlaufBeginnen() override {}
    void Schreiben() override {}
    BOOL Abschliessen() override { return TRUE; }
    void NeuerHolzDatensatz() override {}
    void HolzAbschliessen() override {}
    int HolzWerteSpeichern() override { return 77; }

    // The member of the measures becomes current with an empty record list; its frame is the
    // identity, so model and member coordinates agree.
    CMaschinenSaetze& SetzeHolz(CHolz& holz, double dLaenge, double dBreite, double dHoehe)
    {
        m_pAktuellesHolz = &holz;
        SetzeHolzRahmen(CAffineAbbildung(), dLaenge, dBreite, dHoehe);
        return holz.NeueMaschinenListe();
    }

    int m_nUnmoeglich = -1;
};

// A folder of its own below the build's temporary folder, gone with the object.
class CTestOrdner
{
public:
    explicit CTestOrdner(const std::string& name)
        : m_pfad(std::filesystem::temp_directory_path() / ("h111-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_pfad);
        std::filesystem::create_directories(m_pfad);
    }
    ~CTestOrdner() { std::filesystem::remove_all(m_pfad); }
    CTestOrdner(const CTestOrdner&) = delete;
    CTestOrdner& operator=(const CTestOrdner&) = delete;

    CString Pfad() const { return CString(m_pfad.string().c_str()); }
    std::string Lies(const char* name) const
    {
        std::string inhalt;
        CFile datei;
        if (datei.Open(Pfad() + "/" + name, CFile::modeRead))
        {
            inhalt.resize(static_cast<std::size_t>(datei.GetLength()));
            datei.Read(inhalt.data(), static_cast<UINT>(inhalt.size()));
        }
        return inhalt;
    }

private:
    std::filesystem::path m_pfad;
};

class CTestUmgebung : public CUebergabeUmgebung
{
public:
    CString GetProjektTitel() const override { return m_strTitel; }
    CString GetTestSchalter() const override { return m_strSchalter; }
    std::vector<CHolz*> GetAusgewaehlteHoelzer() const override { return m_Auswahl; }
    CString GetMaschIni() const override { return m_strMaschIni; }

    CString m_strTitel;
    CString m_strSchalter;
    CString m_strMaschIni;
    std::vector<CHolz*> m_Auswahl;
};

// While it lives, message boxes are answered from the list (then by their default button) and their
// texts recorded.
class FAntworten
{
public:
    explicit FAntworten(std::deque<int> antworten = {})
    {
        Antworten() = std::move(antworten);
        Texte().clear();
        AfxSetMessageBoxHandler(&Antworte);
    }
    ~FAntworten() { AfxSetMessageBoxHandler(nullptr); }
    FAntworten(const FAntworten&) = delete;
    FAntworten& operator=(const FAntworten&) = delete;

    static std::vector<std::string>& Texte()
    {
        static std::vector<std::string> texte;
        return texte;
    }

private:
    static std::deque<int>& Antworten()
    {
        static std::deque<int> antworten;
        return antworten;
    }
    static int Antworte(HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
    {
        Texte().push_back(lpText);
        if (Antworten().empty())
            return AfxDefaultMessageBoxAnswer(uType);
        const int nAntwort = Antworten().front();
        Antworten().pop_front();
        return nAntwort;
    }
};
