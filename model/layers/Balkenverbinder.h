// The joist hangers of the building-material database: the connector record Datensatz_Balkenverbinder,
// which a joist hanger keeps and whose form type and dimensions drive its geometry, and the
// database's list of them with the user's choice among them (CBalkenverbinderAuswahl). The material
// database installs the list; plainly there is none, and so no hanger to choose.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"

#include <array>

class Datensatz_Balkenverbinder : public CRefObject
{
    DECLARE_SERIAL(Datensatz_Balkenverbinder)
public:
    // The form types (the column ID_Materialtyp).
    static constexpr int kBalkenschuh = 2013;
    static constexpr int kTypI = 2015;
    static constexpr int kTypT = 2019;
    static constexpr int kVerdecktHolz = 2020;
    static constexpr int kVerdecktStahl = 2021;

    // Every value unset, the lengths in metres.
    Datensatz_Balkenverbinder() = default;

    // The tree group of the form type: "Balkenschuh", "Balkenschuh_Typ_I", "Balkenschuh_Typ_T",
    // "Balkenschuh_NHT_H", "Balkenschuh_NHT_S", empty for another.
    CString GetBaumPfad() const;
    // Whether the form type is one of the concealed hangers.
    bool IstVerdeckt() const { return Formtyp.m_Value == kVerdecktHolz || Formtyp.m_Value == kVerdecktStahl; }

    // Version 1: the fields in their order here.
    void Serialize(CArchive& ar) override;

    Int ID;
    String BEZ;
    Int Formtyp;
    // The concealed hangers' depth a and plate thickness d.
    Double a;
    // "Breite" of the standard kinds, b of the concealed ones.
    Double Breite;
    Double d;
    // "Höhe" of the standard kinds, h of the concealed ones.
    Double Hoehe;
    Double Staerke;
    // Not filled from the database; stored with the record.
    std::array<Double, 6> Weitere;
    Int WeitereAnzahl;
    std::array<Double, 4> WeitereNach;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Balkenverbinder)

class CBalkenverbinderAuswahl : public CInstallierbar<CBalkenverbinderAuswahl>
{
public:
    virtual ~CBalkenverbinderAuswahl() = default;
    // Whether a material database is there to choose from.
    virtual BOOL IstVorhanden() const { return FALSE; }
    // Appends the joist-hanger records of the database, in its order.
    virtual void Lade(CRefObjectArray<Datensatz_Balkenverbinder>& saetze) const { (void)saetze; }
    // The record the user chose among them in the record tree (dialog 30807); null when none.
    virtual CRefPointer<Datensatz_Balkenverbinder>
    Waehle(const CRefObjectArray<Datensatz_Balkenverbinder>& saetze) const
    {
        (void)saetze;
        return nullptr;
    }
};
