/*
 * Registers loaders that fill progress bar components from named fields: each lambda requires its
 * handles and passes them to the component's setters.
 */
#include "ui/bindings/BindingComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/bindings/ProgressBar.h"
#include "ui/bindings/ProgressBarWithText.h"

namespace Game::Ui {

void RegisterBindingComponents() {
    using Engine::ComponentRegistry;
    using Engine::FieldReader;
    using Engine::Handle;
    ComponentRegistry::Register<ProgressBar>("ProgressBar", [](ProgressBar& bar, const FieldReader& fields) {
        Handle<Engine::Image> image;
        fields.Require("image", image);
        bar.SetImage(image);
    });
    // This loader reads the image itself and does not call the one above, so a field added to the
    // plain bar must be added here too if both need it.
    ComponentRegistry::Register<ProgressBarWithText>(
        "ProgressBarWithText", [](ProgressBarWithText& bar, const FieldReader& fields) {
            Handle<Engine::Image> image;
            Handle<Engine::Label> text;
            fields.Require("image", image);
            fields.Require("text", text);
            bar.SetImage(image);
            bar.SetLabel(text);
        });
}

}  // namespace Game::Ui
