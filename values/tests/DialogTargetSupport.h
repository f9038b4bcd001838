// A model object with a length, a count, an angle and a text for the dialog target and mapper
// tests, the environment those tests install (it records what would reach the user and makes no
// windows), fake input items, and a scratch settings folder for the last entries.
#pragma once

#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/Eingabe.h"
#include "values/target/ValueMap.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

// The ids under which CTestTarget puts its four values into the value map; the tests look values
// up and fire change callbacks with them.
enum : UINT
{
    kLaengeId = 40001,
    kAnzahlId = 40002,
    kNeigungId = 40003,
    kNameId = 40157
};

class CTestTarget : public CDialogTarget
{
public:
    void CreateValueMap() override
    {
        // The base call comes first, because RegisterWerte adds its values to the map.
        CDialogTarget::CreateValueMap();
        RegisterWerte();
    }
    // The order here fixes the positions in the map, which the tests rely on: the angle is found
    // at index 2, and the first value of a taken-over target follows at index 4.
    void RegisterWerte() override
    {
        Register(kLaengeId, m_Laenge);
        Register(kAnzahlId, m_Anzahl);
        Register(kNeigungId, m_Neigung);
        Register(kNameId, m_Name);
    }
    BOOL DOnRollBack(UINT nCBID, void*) override
    {
        // IsNewObject is read during the call, since RollBackAndClose has cleared that state by
        // the time it returns.
        m_RollBacks.push_back({nCBID, IsNewObject()});
        return TRUE;
    }
    void OnDialogCancel() override { ++m_nCancels; }
    void OnPageApply(int nPage, int bTaken) override { m_PageApplies.push_back({nPage, bTaken}); }
    void OnSeitenwechsel(int nSeite, int bBetreten) override
    {
        m_Seitenwechsel.push_back({nSeite, bBetreten});
    }
    int OnUpdateDataItem(UINT nValueId, int nArgument) override
    {
        m_Updates.push_back({nValueId, nArgument});
        // The edit callback takes 0 as consent and turns it into 1.
        return 0;
    }

    struct SRollBack
    {
        UINT nCBID;
        BOOL bNewObject;
    };
    Double m_Laenge;
    Int m_Anzahl;
    Winkel m_Neigung;
    String m_Name;
    std::vector<SRollBack> m_RollBacks;
    std::vector<std::pair<UINT, int>> m_Updates;
    std::vector<std::pair<int, int>> m_PageApplies;
    std::vector<std::pair<int, int>> m_Seitenwechsel;
    int m_nCancels = 0;

private:
    void Register(UINT nId, CBasisWert& value)
    {
        AddWert(nId, &value);
        // The owner stays this target even when the value is listed in the map of another target
        // that took it over.
        value.m_Owner = this;
    }
};

// An input item that only keeps its state.
class CFakeEingabe : public CEingabe
{
public:
    void Enable() override { m_bEnabled = true; }
    void Disable() override { m_bEnabled = false; }
    bool IsEnabled() const override { return m_bEnabled; }
    void Show(int nShowCommand) override { m_nShow = nShowCommand; }
    void SetMode(int nMode) override { m_nMode = nMode; }
    int GetMode() const override { return m_nMode; }
    void Redraw() override { ++m_nRedraws; }
    void BehalteAuswahl(int nAnzahl) override { m_nAuswahl = nAnzahl; }

    bool m_bEnabled = true;
    // -1 means that BehalteAuswahl has not been called yet.
    int m_nAuswahl = -1;
    int m_nShow = 5;
    int m_nMode = kModeEntered;
    int m_nRedraws = 0;
};

class CRecordingUmgebung : public CDialogUmgebung
{
public:
    // The object's lifetime is the time it is installed. Only one can be in use at a time, as the
    // destructor installs null and not the one before.
    CRecordingUmgebung() { Install(this); }
    ~CRecordingUmgebung() override { Install(nullptr); }

    int GetScreenWidth() const override { return m_nScreenWidth; }
    void ReportFault(LPCTSTR lpszText) override { m_Boxes.push_back(lpszText); }
    void ShowWarning(LPCTSTR lpszText, LPCTSTR lpszCaption) override
    {
        m_Boxes.push_back(CString(lpszCaption) + "|" + lpszText);
    }
    int ShowMessage(LPCTSTR lpszText, UINT, UINT) override
    {
        m_Boxes.push_back(lpszText);
        // The answer is 1 whatever buttons were asked for.
        return 1;
    }
    // Recorded as the text id, a bar and the text.
    void ShowErrorText(UINT nTextId, LPCTSTR lpszText) override
    {
        CString strBox;
        strBox.Format("%u|", nTextId);
        m_Boxes.push_back(strBox + lpszText);
    }
    BOOL GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const override
    {
        const auto it = m_Defaults.find(nValueId);
        // Without an entry for the id, defaults stays as the caller passed it.
        if (it == m_Defaults.end())
            return FALSE;
        defaults = it->second;
        return TRUE;
    }

    int m_nScreenWidth = 1280;
    // All reporting methods append here, so the order of calls is kept across the different kinds
    // of box.
    std::vector<CString> m_Boxes;
    std::map<UINT, SInputDefaults> m_Defaults;
};

// The settings folder of the last entries, a fresh folder per test.
class CScratchSettings : public CValueSettings
{
public:
    CScratchSettings()
    {
        // A writable array, because mkdtemp replaces the six X in place.
        char pattern[] = "/tmp/dialogtargetXXXXXX";
        m_Folder = CString(mkdtemp(pattern)) + "/";
        Install(this);
    }
    ~CScratchSettings() override
    {
        // Uninstalled before the folder is removed, so that no lookup is led to a folder that is
        // gone.
        Install(nullptr);
        std::filesystem::remove_all(m_Folder.GetString());
    }
    CString GetDataFolder() const override { return m_Folder; }

private:
    CString m_Folder;
};
