// The roof build-up of a roof-plane definition: CDachschichten, a layer set whose own layers are the
// roof plane's (the program's layers 0 and 1 under the roof) and which carries the build-up sets
// CDachaufbauschichten laid on top of the plane, each loaded by name from the material database's
// roof build-ups (CDachaufbauKatalog), and the sub-construction sets hung under it. The first
// build-up set is the one the layered roof bodies are made from; the roof build-up input closes it
// with a top layer of its own (kAbschlussStaerke), which no list or quantity shows.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/layers/Schichten.h"

#include <functional>

class CDachschichten;
class CKoppelpfetteschicht;
class CTraegerFlaeche;
class CTraglattungschicht;

// A set of layers laid on top of a roof plane; stored as version 1: the choice face it was chosen
// on (none when the layer edit sheet chose it), the roof build-up that lists it.
class CDachaufbauschichten : public CSchichten
{
    DECLARE_SERIAL(CDachaufbauschichten)
public:
    CDachaufbauschichten() = default;
    explicit CDachaufbauschichten(CDachschichten* pDachschichten);

    int GetArt() const override { return kArtDachaufbau; }
    void Serialize(CArchive& ar) override;

    CDachschichten* GetDachschichten() const { return m_pDachschichten; }

private:
    // The material database's roof build-up choice face, which the layer subsystem types; kept as
    // it was read.
    CRefPointer<CTraegerFlaeche> m_pWahlFlaeche;
    CPtr<CDachschichten> m_pDachschichten;
};
DECLARE_RUNTIME_CLASS_OF(CDachaufbauschichten)

// Stored as version 2: the plain set, the version, the build-up sets and the sub-construction sets
// (each in the array's own form); version 1 holds neither.
class CDachschichten : public CSchichten
{
    DECLARE_SERIAL(CDachschichten)
public:
    // The thickness of the top layer that closes the first build-up set: a marker, not a length.
    static constexpr double kAbschlussStaerke = 3.1415;

    // For a read: no owner.
    CDachschichten() = default;
    explicit CDachschichten(CBesitzerWand* pDefinition);

    int GetArt() const override { return kArtDach; }
    void Serialize(CArchive& ar) override;

    // A definition's build-up as a file holds it: a roof build-up as it is; a plain set (files
    // written before roof build-ups had their own class) becomes one with the same layers, name
    // and numbering. Null for none.
    static CRefPointer<CDachschichten> AusGelesenen(CSchichten* pGelesen);

    // The build-up sets from 1; null outside.
    int GetAufbauAnzahl() const { return static_cast<int>(m_Aufbauten.GetSize()); }
    CDachaufbauschichten* GetAufbau(int n) const;
    // Empties the build-up sets and loads the named roof build-up of the material database into
    // one new set; whether the database knew it (without it there are no build-up sets).
    BOOL LadeDachaufbau(const CString& name);
    void LeereAufbauten();
    // The first batten layer of each build-up set, a later set's counting; null for none.
    CTraglattungschicht* GetTraglattungschicht() const;
    // The same for the coupled-purlin layer.
    CKoppelpfetteschicht* GetKoppelpfetteschicht() const;
    // Whether the layer is the top layer the roof build-up input closed the first build-up set with.
    static BOOL IstAbschluss(const CSchicht& schicht);
    // Every layer of every build-up and sub-construction set, in order, the closing top layer left
    // out: what lists and quantities show of the build-up.
    void FuerAufbauSchichten(const std::function<void(CSchicht&)>& fn) const;

private:
    // The first layer of the kind in each build-up set, a later set's counting; null for none.
    CSchicht* GetLetzteSchichtDerArt(BOOL (CSchicht::*istArt)() const) const;

    CRefObjectArray<CDachaufbauschichten> m_Aufbauten{1};
    // Hung under the plane by the floor build-up choice (CDachunterbauschichten, model/floors);
    // kept as they were read.
    CRefObjectArray<CSchichten> m_Unterbauten{1};
};
DECLARE_RUNTIME_CLASS_OF(CDachschichten)

// The material database's roof build-ups, installed by the material database; plainly there is
// none, and so no build-up to load.
class CDachaufbauKatalog : public CInstallierbar<CDachaufbauKatalog>
{
public:
    virtual ~CDachaufbauKatalog() = default;
    // Whether a material database is there to load from.
    virtual BOOL IstVorhanden() const { return FALSE; }
    // Fills the empty set with the layers of the named roof build-up, in their order, and names
    // it; whether the database has it.
    virtual BOOL Lade(const CString& name, CSchichten& ziel) const
    {
        (void)name;
        (void)ziel;
        return FALSE;
    }
};
