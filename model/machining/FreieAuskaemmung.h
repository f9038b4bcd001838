// CFreie_Auskaemmung: the free notching ("Comb, user defined"), a row of rectangular notches the
// user cuts into one member step by step. From the picked reference point P the member's box gives
// three directions into the member (BestimmeRichtungen): A along which the steps follow each other,
// B across and C the depth (B and C exchanged unless Richtungswahl is 0). Step i with distance d,
// width w and depth t begins d after the end of the step before it (the first d after P), so with s
// the length taken so far, s := s + d,
//   Q1 = P + s·A + t·C,  Q2 = Q1 + w·A,  Q3 = Q2 − 10·C,  s := s + w,
// and the step cuts by the chain of planes through Q1 with normal A, through Q1 with normal −C,
// through Q2 with normal −A and, unless it is the last step, through Q3 with normal −C (the rise
// out of the member to the next step). A step is valid when its distance and width were entered,
// its width exceeds 1 mm and its depth was entered and is above zero; invalid steps make no notch
// and take no length.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CFreie_Auskaemmung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CFreie_Auskaemmung)
public:
    // The version written; 1 and 2, which hold the same fields, are read.
    static constexpr WORD kVersion = 1;
    static constexpr WORD kHoechsteVersion = 2;
    // A step's width must exceed it.
    static constexpr double kMindestBreite = 0.001;
    // How far the rise between two steps reaches out of the member, and the cut's snap factor.
    static constexpr double kAustritt = 10.0;
    static constexpr double kFang = 10.0;

    // For reading: no member, no point, no step.
    CFreie_Auskaemmung() = default;
    // The notching of the member from the picked point; nRichtungswahl 0 notches along the member's
    // third axis, any other along its second. It starts with one step whose values are unset; with
    // bInDatenbank it enters the project store.
    CFreie_Auskaemmung(CBearbeitetesHolz& holz, const CPunkt& bezugspunkt, int nRichtungswahl,
                       BOOL bInDatenbank);

    // ---- Overrides ----
    int GetTyp() const override { return CBaseBearbeitung::GetTyp() + 4; }
    void CreateValueMap() override;
    void RegisterWerte() override;
    // "Comb, user defined".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL SchneidetKontur() const override { return TRUE; }
    // The notches of the valid steps cut out of the member's body; TRUE and the body unchanged when
    // no step is valid, FALSE without a body or reference point or when the cut fails.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // ---- The steps ----
    static bool IstGueltig(const Double& abstand, const Double& breite, const Double& tiefe);
    int GetSchrittAnzahl() const { return static_cast<int>(m_Abstaende.GetSize()); }
    // Step i counted from 1: its distance, width and depth.
    const Double& GetAbstand(int i) const { return *m_Abstaende.GetAt(i); }
    const Double& GetBreite(int i) const { return *m_Breiten.GetAt(i); }
    const Double& GetTiefe(int i) const { return *m_Tiefen.GetAt(i); }
    // The shown step, counted from 1, and its working values.
    int GetAktuellerSchritt() const { return m_AktuellerSchritt.m_Value; }
    Double m_Abstand;
    Double m_Breite;
    Double m_Tiefe;
    // The shown values become the shown step's.
    void UebernimmSchritt();
    // On to the next step, the shown values kept as the shown step's first: a step beyond the last
    // is appended with them, an existing one is loaded into them.
    void NaechsterSchritt();
    // Back to the step before, the shown values kept first; its values are loaded. Nothing before
    // the first step.
    void VorigerSchritt();

    const Int& GetRichtungswahl() const { return m_Richtungswahl; }
    CObjPunkt* GetBezugspunkt() const { return m_pBezugspunkt; }
    // The directions into the member from the box faces nearest to the reference point across its
    // first, second and third axis; FALSE without a reference point.
    BOOL BestimmeRichtungen(const CBearbeitetesHolz& holz, CPunkt& a, CPunkt& b, CPunkt& c) const;
    // The chain of cutting planes of the valid steps, in order; empty without a reference point.
    std::vector<CEbene> Schnittebenen(const CBearbeitetesHolz& holz) const;

    // ---- The dialog: step 1 with the direction choice on page 0, every later step on page 1 ----
    // Nothing without a member.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // Any edit: the shown values become the shown step's and the member is cut anew.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK keeps the notching, cuts its members and starts the command again for the next one.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel keeps the notching with the values it has.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    void OnNextPage() override;
    void OnPrevPage() override;
    // The dialog's caption: "Comb, user defined Nr. = " and the shown step.
    CString GetDialogTitel() const;

    // The machining's part, then version 1: distances, widths and depths (owning arrays), the
    // direction choice and the reference point.
    void Serialize(CArchive& ar) override;

private:
    // The first member cut anew with the shown values, and the views told.
    void ZeigeAenderung();
    // The dialog shows the step's values on its page, and the title names it.
    void ZeigeSchritt();
    // The shown values from step i.
    void LadeSchritt(int i);
    // Appends the shown values as a new step.
    void HaengeSchrittAn();
    // Every step has its distance, width and depth: a record that lacks one is damaged.
    bool SchritteVollstaendig() const;

    Int m_Richtungswahl;
    CRefPointer<CObjPunkt> m_pBezugspunkt;
    CRefObjectArray<Double> m_Abstaende{1};
    CRefObjectArray<Double> m_Breiten{1};
    CRefObjectArray<Double> m_Tiefen{1};
    Int m_AktuellerSchritt;
};
DECLARE_RUNTIME_CLASS_OF(CFreie_Auskaemmung)
