// A project in the program's store holding one ground plan on the roof-ground storey, every side
// hipped at 45° from an eaves height of 3.0 without overhang, its roof computed and the building's
// carrier body holding the roof's carrying faces; the solver's profile record goes into the
// benchmark's own folder.
#pragma once

#include "BenchSpeicher.h"
#include "BenchUmgebung.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/AMDump.h"
#include "model/roof/Dach.h"
#include "model/roof/EinzelDach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cstdlib>
#include <string>
#include <vector>

// The solver's record of the profiles it is handed, written where the benchmark's store lies.
class CBenchDump : public CAMDump
{
public:
    CString GetOrdner() const override { return Host().GetUserDataFolder(); }
};

// The constructor builds and computes everything, and a failure is kept as text instead of thrown,
// so callers look at GetFehler before they measure. Only the first failure is kept: later checks
// write the text only while it is empty.
class CDachHaus
{
public:
    explicit CDachHaus(const std::vector<CPunkt>& ecken) : m_Host(Host())
    {
        // The store has to be loaded before the project below can be entered in it; without a
        // store nothing that follows could work, hence the abort.
        if (!GetDataBase()->Load(nullptr))
            std::abort();
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        CGeschoss* pDachgrund = m_Umgebung.m_pProjekt->NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pDachgrund));
        pDachgrund->AddHausGrund(pHausGrund);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
        {
            pHausGrund->AnhaengenHausseite(
                CRefPointer<CKonstruktionsDachflaechenDialogTyp>(new CKonstruktionsDachflaechenDialogTyp),
                FALSE);
            punkte.Add(new CObjPunkt(ecke));
        }
        // The first corner is repeated to close the ring, so a plan of four corners gives four
        // sides but five points. The list of corners must not be empty, as front() needs an
        // element.
        punkte.Add(new CObjPunkt(ecken.front()));
        pHausGrund->SetPunkte(punkte, TRUE);
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
        {
            CKonstruktionsDachflaechenDialogTyp& seite = *pHausGrund->GetDachflaechenTyp(n);
            // The angle is in radians.
            seite.m_Neigung = Winkel(kPi / 4);
            seite.m_Traufhoehe = Double(3.0);
            seite.m_Ueberstand = Double(0.0);
            seite.SetDachflaechenGeaendert(TRUE);
        }
        pHausGrund->m_bDachBerechnen = TRUE;
        // A message left in the surroundings counts as a failure even when the computation itself
        // answered success.
        if (!pHausGrund->BerechneDach())
            m_strFehler = "the ground plan's roof was not computed";
        else if (!m_Umgebung.m_strMeldung.empty())
            m_strFehler = m_Umgebung.m_strMeldung;
        // The member is a plain pointer and holds no reference; the local reference ends with the
        // constructor, so the plan must be kept alive elsewhere.
        m_pHausGrund = pHausGrund;
        // The carrier body must exist before the next computation, which dereferences it.
        m_pTraeger = new CTraegerMultiPlane;
        m_pTraeger->AddToDataBase(FALSE);
        BerechneGebaeudedach(false);
        m_nSeiten = pHausGrund->GetAnzahlHausseiten();
        if (m_strFehler.empty() && m_nSeiten != static_cast<int>(ecken.size()))
            m_strFehler = "sides: " + std::to_string(m_nSeiten);
    }
    ~CDachHaus()
    {
        // The carriers leave the store and their reference is dropped before the roof and the
        // store are closed. The installed surroundings and dump are members, so they stay in place
        // until this body has finished.
        m_pTraeger->RemoveFromDataBase();
        m_pTraeger = nullptr;
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        CAMDump::Schliesse();
    }
    // The install members hold addresses of this object's own members; a copy's would point into
    // the other object.
    CDachHaus(const CDachHaus&) = delete;
    CDachHaus& operator=(const CDachHaus&) = delete;

    // The building's roof from its ground plan's sides, or from its profiles, into its carriers.
    void BerechneGebaeudedach(bool bAusGrundriss)
    {
        CDach& dach = *GetDachObjekt();
        if (bAusGrundriss)
        {
            // Only the first side is marked as changed and its values stay as they are, so
            // repeated runs work on the same input.
            m_pHausGrund->GetDachflaechenTyp(1)->SetDachflaechenGeaendert(TRUE);
            m_pHausGrund->m_bDachBerechnen = TRUE;
            if (!m_pHausGrund->BerechneDach() && m_strFehler.empty())
                m_strFehler = "the ground plan's roof was not computed";
        }
        else
            for (CEinzelDach* pDach = dach.m_EinzelDaecher.m_pErstes; pDach; pDach = pDach->GetNaechstes())
                pDach->ResetProfile();
        // Both ways end here, even after a failed ground plan; the check below then leaves the
        // earlier message standing.
        BerechneDachTraegerFlaechen(*m_pTraeger);
        if (m_strFehler.empty() && (!dach.m_Koerper || m_pTraeger->GetAnzahlFlaechen() == 0))
            m_strFehler = "the building's roof has no carrying faces";
    }

    CHausGrund& GetHausGrund() const { return *m_pHausGrund; }
    CTraegerMultiPlane& GetTraeger() const { return *m_pTraeger; }
    int GetSeiten() const { return m_nSeiten; }
    const std::string& GetFehler() const { return m_strFehler; }

private:
    CBenchHost& m_Host;
    CBenchUmgebung m_Umgebung;
    // Members are made in the order of declaration and destroyed in reverse: the surroundings
    // exist before their address is installed and are uninstalled before they go. The dump and its
    // install below follow the same order.
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    CBenchDump m_Dump;
    CScopedInstall<CAMDump> m_DumpInstall{&m_Dump};
    CHausGrund* m_pHausGrund = nullptr;
    CRefPointer<CTraegerMultiPlane> m_pTraeger;
    int m_nSeiten = 0;
    std::string m_strFehler;
};
