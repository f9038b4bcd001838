// A transfer of the tests: a writer that writes nothing, its member frame set outright on a member of
// given measures, its error file in a folder of its own, and a program environment that names the
// project and the test switch as the test says.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "model/members/Holz.h"
#include "platform/base/File.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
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

    std::string Datei(const char* name) const { return (m_pfad / name).string(); }
    bool Da(const char* name) const { return std::filesystem::exists(m_pfad / name); }
    void Lege(const char* name) const { std::ofstream(Datei(name)) << "alt"; }
    // The names in the folder, sorted.
    std::vector<std::string> Inhalt() const
    {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(m_pfad))
            namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    std::filesystem::path m_pfad;
};

// The first line a program started by a test wrote into its log file, once it is there: the
// program runs detached, so the test waits up to two seconds for it.
inline std::string ErsteZeileDesProtokolls(const std::string& strProtokoll)
{
    for (int i = 0; i < 200 && !std::filesystem::exists(strProtokoll); ++i)
        ::usleep(10000);
    ::usleep(20000);
    std::ifstream protokoll(strProtokoll);
    std::string zeile;
    std::getline(protokoll, zeile);
    return zeile;
}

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
