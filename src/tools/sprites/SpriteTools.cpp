/*
 * Parses a command line, instantiates one template, applies one of three edits to it and prints
 * the resulting sprites as JSON. RunSpriteTools checks the arguments first, then the template
 * path, then the object names, so a name that is not found ends the run before a tool component is
 * added. The edits are made by components added to the instance's root, which receive their
 * targets as handles. DescribeSprites then walks the edited tree, and the optional screenshot
 * comes last.
 */
#include "tools/sprites/SpriteTools.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/map/MapTemplates.hpp"
#include "tools/sprites/OrderInLayer_Modifier.hpp"
#include "tools/sprites/OutlineMaker.hpp"
#include "tools/sprites/SpriteColorChanger.hpp"
#include "tools/sprites/ToolScreenshot.hpp"

namespace Zelk::Tools {

namespace {

// Walks depth first, parent before children. An object without a renderer writes no entry but
// still lends its name to the paths below it: a bare "Body" holding a sprite "Arm" under "Hero"
// gives the single entry "Hero/Body/Arm".
void Describe(const engine::GameObject& object, const std::string& prefix, nlohmann::ordered_json& out) {
    // An empty prefix marks the starting object, which keeps its path free of a leading slash.
    const std::string path = prefix.empty() ? object.Name() : prefix + "/" + object.Name();
    if (const auto* r = object.GetComponent<engine::SpriteRenderer>()) {
        nlohmann::ordered_json entry;
        entry["path"] = path;
        entry["order"] = r->sortingOrder;
        const auto* material = r->DrawMaterial();
        // A renderer without a material gets an explicit JSON null, so the key is present in every
        // entry.
        entry["material"] = material != nullptr ? nlohmann::ordered_json(material->Name()) : nlohmann::ordered_json();
        entry["color"] = {r->color.r, r->color.g, r->color.b, r->color.a};
        out.push_back(std::move(entry));
    }
    for (const auto* c : object.Children()) Describe(*c, path, out);
}

// Tests the object itself before its children, depth first; when several objects share a name, the
// first one reached wins.
engine::GameObject* FindByName(engine::GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (auto* c : object.Children()) {
        if (auto* found = FindByName(*c, name)) return found;
    }
    return nullptr;
}

// One record serves all subcommands. The parser writes into these fields by reference, so the
// record must outlive the parse; subcommands can share templatePath and objects because exactly
// one subcommand is accepted per run.
struct Arguments {
    std::string templatePath;
    std::string screenshot;
    std::string resources;
    // outline
    std::optional<int> layerOrder;
    std::string material = "Outline";
    std::vector<std::string> except;
    bool twice = false;
    // order
    std::string orderMode;
    int orderValue = 0;
    // tint
    std::vector<float> rgba;
    std::vector<std::string> objects;
};

// The objects named, or nothing (reported) when one is not in the instance.
std::optional<std::vector<engine::GameObject*>> FindObjects(engine::GameObject& root, const std::vector<std::string>& names,
                                                           std::ostream& err) {
    std::vector<engine::GameObject*> found;
    for (const auto& name : names) {
        // The path is tried before the bare name, so an object that Find returns wins over one
        // that merely has that name elsewhere in the tree.
        auto* object = root.Find(name);
        if (object == nullptr) object = FindByName(root, name);
        if (object == nullptr) {
            err << "zelk-tools: no object \"" << name << "\" in the instance\n";
            // The first missing name ends the search. An empty list of names is no failure: it
            // gives an empty vector, which is how an outline run without --except goes on.
            return std::nullopt;
        }
        found.push_back(object);
    }
    return found;
}

std::vector<engine::Handle<engine::GameObject>> Handles(const std::vector<engine::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

// RunSpriteTools does not call this itself, so the program must do it first for these templates to
// be found.
void RegisterToolTemplates() {
    Zelk::Scene::Play::RegisterMemberTemplates();
    Zelk::Scene::Play::RegisterCharacterTemplates();
    Zelk::Scene::Play::RegisterMapTemplates();
}

nlohmann::ordered_json DescribeSprites(const engine::GameObject& root) {
    // Starts as an array so that a tree without sprites prints [] and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    Describe(root, "", out);
    return out;
}

int RunSpriteTools(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Arguments a;
    CLI::App app{"Sprite authoring tools: outline copies, sorting orders and tints of a template's sprites", "zelk-tools"};
    app.require_subcommand(1);
    app.add_option("--resources", a.resources, "the resource root")->type_name("DIR");
    app.add_option("--screenshot", a.screenshot, "also draw the instance after the operation into a PNG file")
        ->type_name("FILE");

    auto* templates = app.add_subcommand("templates", "list the registered templates");

    auto* outline = app.add_subcommand("outline", "give every sprite an outline copy drawn behind all of them");
    outline->add_option("TEMPLATE", a.templatePath, "the template path")->required();
    outline->add_option("--layer-order", a.layerOrder, "the starting layerOrder (default 0)")->type_name("N");
    outline->add_option("--material", a.material, "the outline material's name (default Outline)")->type_name("NAME");
    outline->add_option("--except", a.except, "an object that gets no outline (repeatable)")->type_name("OBJECT");
    outline->add_flag("--twice", a.twice, "run the operation a second time (which does nothing)");

    auto* order = app.add_subcommand("order", "set or shift the sorting order of the objects' sprites");
    order->add_option("MODE", a.orderMode, "set or shift")->required()->check(CLI::IsMember({"set", "shift"}));
    order->add_option("TEMPLATE", a.templatePath, "the template path")->required();
    order->add_option("N", a.orderValue, "the order (set) or the amount added (shift)")->required();
    order->add_option("OBJECT", a.objects, "the objects")->required();

    auto* tint = app.add_subcommand("tint", "give the objects' sprites one colour");
    tint->add_option("TEMPLATE", a.templatePath, "the template path")->required();
    // The four elements must exist before the options below bind to them by reference, and the
    // vector must not be resized after that.
    a.rgba.assign(4, 1.0f);
    const char* channels[] = {"R", "G", "B", "A"};
    for (int i = 0; i < 4; ++i) {
        tint->add_option(channels[i], a.rgba[static_cast<std::size_t>(i)], "red, green, blue, alpha: 0 to 1")
            ->required()
            ->check(CLI::Range(0.0f, 1.0f));
    }
    // Added last because positionals are filled in the order they were added and this one takes
    // all that remain: "tint T 1 0 0 1 Body Arm" gives the colour 1 0 0 1 and the objects Body and
    // Arm.
    tint->add_option("OBJECT", a.objects, "the objects")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        // The parser also throws for requests that are not mistakes; these carry exit code 0 and
        // end like a call for help.
        if (e.get_exit_code() == 0) {
            out << app.help();
            return 0;
        }
        err << "zelk-tools: " << e.what() << " (see zelk-tools --help)\n";
        return kToolBadUsage;
    }
    if (!a.resources.empty()) engine::Resources::SetRoot(a.resources);

    // Answered before the template check, since this subcommand takes no template path.
    if (templates->parsed()) {
        for (const auto& path : engine::Resources::TemplatePaths()) out << path << "\n";
        return 0;
    }

    if (!engine::Resources::HasTemplate(a.templatePath)) {
        err << "zelk-tools: no template \"" << a.templatePath << "\"\n";
        return kToolUnknownTemplate;
    }
    engine::GameObject* root = engine::Resources::Instantiate(a.templatePath);
    if (root == nullptr) return kToolUnknownTemplate;

    if (outline->parsed()) {
        auto exceptions = FindObjects(*root, a.except, err);
        if (!exceptions) return kToolBadUsage;
        auto& maker = root->AddComponent<OutlineMaker>();
        maker.outlineMat = std::make_shared<engine::Material>(a.material);
        maker.layerOrder = a.layerOrder.value_or(0);
        maker.outlineException = Handles(*exceptions);
        maker.MakeOutline();
        if (a.twice) maker.MakeOutline();
    } else if (order->parsed()) {
        auto objects = FindObjects(*root, a.objects, err);
        if (!objects) return kToolBadUsage;
        auto& modifier = root->AddComponent<OrderInLayer_Modifier>();
        modifier.objectsNeedEdit = Handles(*objects);
        // The parser accepts only "set" and "shift", so the other branch is always shift.
        if (a.orderMode == "set") {
            modifier.changeLayerNum = a.orderValue;
            modifier.ChangeOrderInLayer();
        } else {
            modifier.modifyLayerAmount = a.orderValue;
            modifier.ModifyOrderInLayer();
        }
    } else if (tint->parsed()) {
        auto objects = FindObjects(*root, a.objects, err);
        if (!objects) return kToolBadUsage;
        // All renderers are collected before any colour is set, so one object without a renderer
        // ends the run with no sprite tinted.
        std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
        for (auto* object : *objects) {
            auto* r = object->GetComponent<engine::SpriteRenderer>();
            if (r == nullptr) {
                err << "zelk-tools: \"" << object->Name() << "\" has no sprite renderer\n";
                return kToolBadUsage;
            }
            renderers.emplace_back(r);
        }
        auto& changer = root->AddComponent<SpriteColorChanger>();
        changer.SetSpriteRenderers(std::move(renderers));
        changer.SetColor({a.rgba[0], a.rgba[1], a.rgba[2], a.rgba[3]});
    }

    // Printed before the screenshot is tried: when that fails, the status is 2 but the JSON has
    // already been written.
    out << DescribeSprites(*root).dump(2) << "\n";
    if (!a.screenshot.empty() && !SaveToolScreenshot(*root, a.screenshot)) {
        err << "zelk-tools: could not write " << a.screenshot << "\n";
        return kToolBadUsage;
    }
    return 0;
}

}  // namespace Zelk::Tools
