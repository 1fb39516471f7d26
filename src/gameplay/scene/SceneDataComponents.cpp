/*
 * Teaches the component registry how to fill the stage's scene components from named fields.
 * RegisterSceneDataComponents hands over one reading function per type; that function gets the
 * component and a FieldReader, copies fields into members and reports values that break a rule.
 * Guests, boss and chef data are nested objects of StageSceneData, so they have helper readers
 * here instead of registrations of their own. The checks look at one component at a time; rules
 * that span tables, seats and stations belong to StageSceneData::FindLayoutProblems.
 */
#include "gameplay/scene/SceneDataComponents.h"

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "gameplay/scene/ChefActionPoint.h"
#include "gameplay/scene/ChefView.h"
#include "gameplay/scene/ChefViewModel.h"
#include "gameplay/scene/SeatSceneData.h"
#include "gameplay/scene/SpawnSceneData.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/scene/TableSceneData.h"

namespace Game::Waves {
namespace {

using Engine::FieldReader;
using Models::ChefInteractiveType;
using Systems::Chef::ChefSceneData;
using Systems::Chef::ChefSpotSceneData;
using Systems::Chef::ChefStuffSceneData;

// Written by name ("Knife") or number.
bool ReadInteractiveType(const FieldReader& f, std::string_view key, ChefInteractiveType& out, bool required) {
    // The flag is passed through, so the caller decides whether the key may be absent; the result
    // tells RequireStation whether there is a value to check.
    return f.ReadEnumParsed(
        key, out, [](std::string_view name, ChefInteractiveType& value) { return Models::TryParse(name, value); },
        required);
}

// A kitchen station: one of Knife .. WashPlate.
void RequireStation(const FieldReader& f, std::string_view key, ChefInteractiveType& out) {
    // The range test below runs only after a successful read; otherwise out holds nothing worth
    // judging.
    if (!ReadInteractiveType(f, key, out, true)) return;
    // Both ends are excluded, so None and MaxValue themselves are reported. As a station may be
    // written as a number, a value can be read and still lie outside the range.
    if (out <= ChefInteractiveType::None || out >= ChefInteractiveType::MaxValue) {
        f.Report(key, "expected a station from Knife to WashPlate");
    }
}

// Reports a list that is present but empty. With no such key Has is false, and the Require call
// made just before is left to deal with it: "Seats": [] gets this message, a missing "Seats" does
// not.
void RequireNotEmpty(const FieldReader& f, std::string_view key, bool empty) {
    if (empty && f.Has(key)) f.Report(key, "must not be empty");
}

void ReadGuests(GuestsSceneData& guests, const FieldReader& f) {
    f.Require("Tables", guests.Tables);
    RequireNotEmpty(f, "Tables", guests.Tables.empty());
    f.Require("Spawns", guests.Spawns);
    RequireNotEmpty(f, "Spawns", guests.Spawns.empty());
    f.Require("Environment", guests.Environment);
}

void ReadBoss(BossSceneData& boss, const FieldReader& f) {
    f.Require("DishesAnchor", boss.DishesAnchor);
    f.Require("BossAnchor", boss.BossAnchor);
    f.Require("EatingDishAnchor", boss.EatingDishAnchor);
    f.Require("Environment", boss.Environment);
}

// Each list element is read through its own reader r, so a report concerns that element and not
// the whole chef object.
void ReadChef(ChefSceneData& chef, const FieldReader& f) {
    f.ReadList(
        "StuffList", chef.StuffList,
        [](ChefStuffSceneData& stuff, const FieldReader& r) {
            RequireStation(r, "ChefActionId", stuff.ChefActionId);
            r.Require("AnimatorController", stuff.AnimatorController);
            r.Require("ViewObject", stuff.ViewObject);
            r.Read("TransitionOffset", stuff.TransitionOffset);
            r.Read("TransitionDuration", stuff.TransitionDuration);
        },
        true);
    f.ReadList(
        "SpotList", chef.SpotList,
        [](ChefSpotSceneData& spot, const FieldReader& r) {
            RequireStation(r, "AttackId", spot.AttackId);
            r.Require("StandPoint", spot.StandPoint);
            r.Require("AnimDuration", spot.AnimDuration);
            // Zero passes and -0.5 is reported. The value stays in the spot either way, since
            // reporting is the only response here.
            if (spot.AnimDuration < 0.0f) r.Report("AnimDuration", "must not be negative");
        },
        true);
    f.Require("ChefViewModel", chef.ChefViewModel);
    f.Require("ChefView", chef.ChefView);
}

void RegisterStage() {
    Engine::ComponentRegistry::Register<StageSceneData>("StageSceneData", [](StageSceneData& d, const FieldReader& f) {
        // The lambdas capture d by reference, so ReadObject has to call them before this function
        // returns.
        f.ReadObject("Guests", [&d](const FieldReader& r) { ReadGuests(d.Guests, r); }, true);
        f.ReadObject("Boss", [&d](const FieldReader& r) { ReadBoss(d.Boss, r); }, true);
        f.ReadObject("Chef", [&d](const FieldReader& r) { ReadChef(d.Chef, r); }, true);
    });
    Engine::ComponentRegistry::Register<TableSceneData>("TableSceneData", [](TableSceneData& t, const FieldReader& f) {
        f.Require("TableId", t.TableId);
        f.Require("DishesAnchor", t.DishesAnchor);
        f.Require("Seats", t.Seats);
        RequireNotEmpty(f, "Seats", t.Seats.empty());
    });
    Engine::ComponentRegistry::Register<SeatSceneData>("SeatSceneData", [](SeatSceneData& s, const FieldReader& f) {
        f.Require("SeatId", s.SeatId);
        f.Require("GuestSeatAnchor", s.GuestSeatAnchor);
        f.Require("GuestWaypoints", s.GuestWaypoints);
        RequireNotEmpty(f, "GuestWaypoints", s.GuestWaypoints.empty());
        f.Require("DishAnchor", s.DishAnchor);
        f.Require("ResourceVfxAnchor", s.ResourceVfxAnchor);
        f.Read("IsRight", s.IsRight);
        f.Read("UseLongResourcesVfx", s.UseLongResourcesVfx);
    });
    Engine::ComponentRegistry::Register<SpawnSceneData>(
        "SpawnSceneData", [](SpawnSceneData& s, const FieldReader& f) { f.Require("Anchor", s.Anchor); });
    Engine::ComponentRegistry::Register<ChefActionPoint>(
        "ChefActionPoint", [](ChefActionPoint& p, const FieldReader& f) { RequireStation(f, "ActionId", p.ActionId); });
}

void RegisterChef() {
    using Systems::Chef::ChefView;
    using Systems::Chef::ChefViewModel;
    Engine::ComponentRegistry::Register<ChefViewModel>("ChefViewModel", [](ChefViewModel& m, const FieldReader& f) {
        // Unlike RequireStation this accepts None and a missing key, because a chef may start
        // without a station.
        ReadInteractiveType(f, "ActionId", m.ActionId, false);
        f.Read("AnimationTimeLeft", m.AnimationTimeLeft);
        f.Read("MotionAnimationVector", m.MotionAnimationVector);
        f.Read("Position", m.Position);
        f.Read("Rotation", m.Rotation);
        f.Read("IsInMotion", m.IsInMotion);
    });
    Engine::ComponentRegistry::Register<ChefView>("ChefView", [](ChefView& v, const FieldReader& f) {
        f.Require("animator", v.animator);
        f.Require("model", v.model);
        f.Require("bonesRoot", v.bonesRoot);
        f.Read("bodyParts", v.bodyParts);
    });
}

}  // namespace

// Has to run before a scene that holds these components is read.
void RegisterSceneDataComponents() {
    RegisterStage();
    RegisterChef();
}

}  // namespace Game::Waves
