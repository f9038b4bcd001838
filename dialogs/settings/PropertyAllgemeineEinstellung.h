// CPropertyAllgemeineEinstellung: the first page of the general settings: list and measuring
// options, number formats, printer and DXF options, the save reminder and the language. It takes
// its values from the settings when it is made and stores them into the settings and TAMROL.INI
// when it is left; the language takes effect at the next start.
#pragma once

#include "dialogs/controls/IntEdit.h"
#include "dialogs/settings/PropTamrol.h"
#include "values/Int.h"

class CGlobalSettings;

class CPropertyAllgemeineEinstellung : public CPropTamrol
{
public:
    // The profile's language letters by the index of the language buttons.
    static constexpr const char* kSprachen[] = {"", "E", "F", "I", "R"};

    explicit CPropertyAllgemeineEinstellung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    // Stores the page; FALSE keeps it when a value is refused.
    BOOL OnKillActive() override;

    // The index of a profile letter; the empty text and any unknown letter are German.
    static int SprachIndex(const CString& letter);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The flags of the settings that affect drawing and differ from the page.
    int ChangeFlags() const;

    CGlobalSettings& m_Settings;
    int m_nZwischenmass;
    int m_nSchifterAbbund;
    int m_nKoordinaten;
    int m_nDxfExport;
    int m_nErinnern;
    int m_nErinnernMinuten;
    int m_nEingabeformat;
    int m_nSprache;
    Int m_LaengenNachkomma;
    Int m_WinkelNachkomma;
    CIntEdit m_LaengenEdit;
    CIntEdit m_WinkelEdit;
};
