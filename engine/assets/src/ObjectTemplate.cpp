// Building object trees from template JSON: a first pass makes every object and component, a second
// applies field values, so references can point anywhere in the tree.
#include "engine/assets/ObjectTemplate.hpp"

#include "engine/assets/ContentLimits.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"

#include <array>
#include <deque>

namespace engine {

namespace {
// A key that Build or its helpers start to read must be added here too, or CheckKeys reports it as
// unknown.
constexpr std::array kNodeKeys = {"name",       "id",       "active",   "layer",    "transform",
                                  "components", "children", "template", "overrides"};
constexpr std::array kComponentKeys = {"type", "enabled", "fields"};

// The names visible inside one template's build. `ids` maps an id to its object. `nested` maps the
// id of a node built from another template to that template's own scope, which is how a reference
// steps inside it.
struct Scope {
    std::unordered_map<std::string, GameObject*> ids;
    std::unordered_map<std::string, Scope*> nested;
    GameObject* root = nullptr;
    Scope* rootTemplate = nullptr;  // the scope of the nested template the root is built from
};

template <std::size_t N>
void CheckKeys(const Json& node, const std::array<const char*, N>& allowed, const std::string& path,
               ContentErrors& errors) {
    // Every unknown key is reported and the build goes on, so one run can list several mistakes.
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool ok = false;
        for (const char* key : allowed) ok |= it.key() == key;
        if (!ok) errors.Add(detail::Child(path, it.key()), "unknown key");
    }
}

// A part not found in a scope is looked for in the template its root is built from, when the root
// is itself a nested template: that template's objects are the scope's own.
GameObject* Resolve(Scope& scope, std::string_view ref) {
    // Each part before a '/' selects a nested scope and the last part names an object.
    // "gun/barrel" finds the nested scope "gun", then the object "barrel" in it. A missing part at
    // any step gives null.
    Scope* current = &scope;
    while (true) {
        const auto slash = ref.find('/');
        const std::string part(ref.substr(0, slash));
        if (slash == std::string_view::npos) {
            // The scope's own ids are tried before those of its root's template, so an outer id
            // hides an equal one further in.
            for (Scope* s = current; s != nullptr; s = s->rootTemplate)
                if (auto it = s->ids.find(part); it != s->ids.end()) return it->second;
            return nullptr;
        }
        Scope* next = nullptr;
        for (Scope* s = current; s != nullptr && next == nullptr; s = s->rootTemplate)
            if (auto it = s->nested.find(part); it != s->nested.end()) next = it->second;
        if (next == nullptr) return nullptr;
        current = next;
        ref = ref.substr(slash + 1);
    }
}
}  // namespace

// Holds the state of one build, nested templates included. BuildRoot runs Build over the tree,
// which creates objects and components, fills the scopes and queues field values in `pending`;
// ApplyPendingFields then writes them. The counters and `overLimit` are shared by the whole build,
// so nested templates draw on the same limits as the outer one. Problems go to `errors`, and the
// caller must check it even when a root comes back.
struct TemplateBuilder {
    // A set of field values waiting for the second pass. `fields` points into the JSON of a
    // template, which must stay alive and unchanged until then, and `scope` is where references in
    // those values are looked up.
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
        std::string path;
        Scope* scope;
    };

    World& world;
    const TypeRegistry& registry;
    ContentErrors& errors;
    const ObjectTemplate::AssetLoader& loader;
    // A deque, because growing it at the end leaves existing elements in place: Pending entries,
    // the `nested` maps and the callers up the recursion hold pointers or references to these
    // scopes while more are added.
    std::deque<Scope> scopes;
    std::vector<Pending> pending;
    std::size_t objects = 0;
    std::size_t components = 0;
    bool overLimit = false;  // reported once; the build stops adding

    // Depth counts the objects above this one, nested templates included, so the recursion of
    // Build stays bounded whatever the content.
    bool WithinLimits(std::size_t depth, const std::string& path) {
        if (overLimit) return false;
        std::string why;
        // The root is built at depth 1, so exactly kMaxObjectDepth levels pass. The object count
        // is tested before the next object is made, so exactly kMaxTemplateObjects objects pass as
        // well.
        if (depth > kMaxObjectDepth)
            why =
                "objects are nested deeper than the limit of " + std::to_string(kMaxObjectDepth) + " levels";
        else if (objects >= kMaxTemplateObjects)
            why = "the template holds more than the limit of " + std::to_string(kMaxTemplateObjects) +
                  " objects";
        if (why.empty()) return true;
        errors.Add(path, why);
        overLimit = true;
        return false;
    }

    Component* FindComponent(GameObject& object, std::string_view typeName) const {
        const TypeInfo* info = registry.Find(typeName);
        if (info == nullptr) return nullptr;
        for (const auto& c : object.Components()) {
            const Component& component = *c;
            // The match is on the exact dynamic type: a component of a class derived from the
            // named one is not found. With several of the same type, the first in the object's
            // list is returned.
            if (std::type_index(typeid(component)) == info->type) return c.get();
        }
        return nullptr;
    }

    // Writes just the settings the node names. For a node built from a template this runs after
    // the nested build, so a value given here replaces the nested one and the rest keep what the
    // nested template set.
    void ApplyNodeSettings(GameObject& object, const Json& node, const std::string& path) {
        // The reference and asset callbacks stay empty because names, layers and transforms are
        // plain values.
        ReadContext ctx{errors, {}, {}, {}};
        if (auto it = node.find("name"); it != node.end()) {
            std::string name;
            ReadValue(*it, name, ctx, detail::Child(path, "name"));
            if (!name.empty()) object.SetName(std::move(name));
        }
        if (auto it = node.find("layer"); it != node.end()) {
            int layer = 0;
            ReadValue(*it, layer, ctx, detail::Child(path, "layer"));
            if (layer < 0 || layer > 31)
                errors.Add(detail::Child(path, "layer"), "a layer is 0..31");
            else
                object.SetLayer(layer);
        }
        if (auto it = node.find("transform"); it != node.end()) {
            const std::string tpath = detail::Child(path, "transform");
            if (!it->is_object()) {
                errors.Add(tpath, "expected an object with position, rotation and scale");
                return;
            }
            Transform& t = object.GetTransform();
            for (auto f = it->begin(); f != it->end(); ++f) {
                const std::string fpath = detail::Child(tpath, f.key());
                if (f.key() == "position") {
                    // Reading starts from the current value, so if ReadValue leaves it untouched,
                    // the same position is written back. Rotation and scale work alike.
                    glm::vec3 p = t.LocalPosition();
                    ReadValue(f.value(), p, ctx, fpath);
                    t.SetLocalPosition(p);
                } else if (f.key() == "rotation") {
                    glm::quat q = t.LocalRotation();
                    ReadValue(f.value(), q, ctx, fpath);
                    t.SetLocalRotation(q);
                } else if (f.key() == "scale") {
                    glm::vec3 s = t.LocalScale();
                    // A single number scales all three axes evenly: 2 becomes (2, 2, 2).
                    if (f.value().is_number())
                        s = glm::vec3(f.value().get<float>());
                    else
                        ReadValue(f.value(), s, ctx, fpath);
                    t.SetLocalScale(s);
                } else {
                    errors.Add(fpath, "unknown key (position, rotation, scale)");
                }
            }
        }
    }

    // Makes an object reachable by id in the given scope. A node without an id is legal, but
    // references cannot name it. `nested` is null for plain nodes.
    void Register(Scope& scope, const Json& node, GameObject& object, Scope* nested,
                  const std::string& path) {
        auto it = node.find("id");
        if (it == node.end()) return;
        // Two of the barred characters have a meaning elsewhere: '/' separates the parts of a
        // reference in Resolve, and ':' ends the id in an override key.
        if (!it->is_string() || it->get<std::string>().empty() ||
            it->get<std::string>().find_first_of("#:/") != std::string::npos) {
            errors.Add(detail::Child(path, "id"), "an id is a non-empty string without '#', ':' or '/'");
            return;
        }
        const std::string id = it->get<std::string>();
        // On a duplicate, emplace keeps the first object and the second is reported.
        if (!scope.ids.emplace(id, &object).second)
            errors.Add(detail::Child(path, "id"), "id '" + id + "' is used twice");
        if (nested != nullptr) scope.nested[id] = nested;
    }

    // Builds one node and, for a plain node, its children. `path` is the node's JSON path within
    // `tpl`, not within the outermost template, and serves both error messages and the lookup in
    // `nested_`. Null means this node was not built; the caller's loop over siblings carries on,
    // since the reason is in `errors`.
    GameObject* Build(const ObjectTemplate& tpl, const Json& node, Transform* parent, Scope& scope,
                      const std::string& path, std::size_t depth) {
        if (!WithinLimits(depth, path)) return nullptr;
        if (!node.is_object()) {
            errors.Add(path, "expected an object node, got " + detail::JsonTypeName(node));
            return nullptr;
        }
        CheckKeys(node, kNodeKeys, path, errors);
        GameObject* object = nullptr;
        if (node.contains("template")) {
            auto nested = tpl.nested_.find(path);
            if (nested == tpl.nested_.end()) return nullptr;  // its loading error is reported already
            // Each use of a template gets a fresh scope, so the same template can appear twice in
            // a tree without its ids clashing.
            Scope& inner = scopes.emplace_back();
            // The nested template's own nested nodes are keyed by their paths from its "/object".
            object = Build(*nested->second, nested->second->root_, parent, inner, "/object", depth);
            if (object == nullptr) return nullptr;
            // This is null just for the template's topmost node, as the root is recorded before
            // any child is built. When that node is itself a template, the inner scope is linked
            // so Resolve can continue into it.
            if (scope.root == nullptr) {
                scope.root = object;
                scope.rootTemplate = &inner;
            }
            // The id goes into the outer scope and names the nested template's root object; the
            // inner scope is stored beside it for longer references.
            Register(scope, node, *object, &inner, path);
            // The nested build has queued its own fields by now, so the overrides land behind them
            // in `pending` and are applied later, over the template's values.
            ApplyOverrides(node, inner, scope, path);
        } else {
            object = &world.CreateGameObject("GameObject", parent);
            ++objects;
            if (scope.root == nullptr) scope.root = object;
            Register(scope, node, *object, nullptr, path);
            BuildComponents(*object, node, scope, path);
            if (auto it = node.find("children"); it != node.end()) {
                if (!it->is_array()) {
                    errors.Add(detail::Child(path, "children"), "expected an array of object nodes");
                } else {
                    for (std::size_t i = 0; i < it->size(); ++i)
                        Build(tpl, (*it)[i], &object->GetTransform(), scope,
                              detail::Child(detail::Child(path, "children"), i), depth + 1);
                }
            }
        }
        ApplyNodeSettings(*object, node, path);
        // A nested template's own "active" was handled inside its Build, so the value on this node
        // is the one that stays.
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean())
                object->SetActive(it->get<bool>());
            else
                errors.Add(detail::Child(path, "active"), "expected true or false");
        }
        return object;
    }

    void BuildComponents(GameObject& object, const Json& node, Scope& scope, const std::string& path) {
        auto it = node.find("components");
        if (it == node.end()) return;
        const std::string cpath = detail::Child(path, "components");
        if (!it->is_array()) {
            errors.Add(cpath, "expected an array of components");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            const std::string epath = detail::Child(cpath, i);
            // The contains test must come before the lookup: on a const Json, operator[] requires
            // that the key exists.
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                errors.Add(epath, "expected { \"type\": name, \"fields\": { ... } }");
                continue;
            }
            CheckKeys(entry, kComponentKeys, epath, errors);
            if (overLimit) return;
            // The count goes up before the type is looked up, so an entry of unknown type counts
            // as well. Exactly kMaxTemplateComponents entries pass; the next one ends the whole
            // build through `overLimit`.
            if (++components > kMaxTemplateComponents) {
                errors.Add(epath, "the template holds more than the limit of " +
                                      std::to_string(kMaxTemplateComponents) + " components");
                overLimit = true;
                return;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = registry.Find(typeName);
            // A registered type that has no createComponent is treated like an unknown one, as it
            // cannot be attached to an object.
            if (type == nullptr || type->createComponent == nullptr) {
                errors.Add(detail::Child(epath, "type"), "unknown component type '" + typeName + "'");
                continue;
            }
            Component& component = object.AddComponent(type->createComponent());
            if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
                if (enabled->is_boolean())
                    component.SetEnabled(enabled->get<bool>());
                else
                    errors.Add(detail::Child(epath, "enabled"), "expected true or false");
            }
            // Values wait for the second pass because a reference here may name an object further
            // down the tree that does not exist yet.
            if (auto fields = entry.find("fields"); fields != entry.end())
                pending.push_back({&component, type, &*fields, detail::Child(epath, "fields"), &scope});
        }
    }

    // Queues field values for components that the nested template has already made. Overrides
    // cannot add a component: a missing object or component is reported and that entry skipped.
    void ApplyOverrides(const Json& node, Scope& inner, Scope& outer, const std::string& path) {
        auto it = node.find("overrides");
        if (it == node.end()) return;
        const std::string opath = detail::Child(path, "overrides");
        if (!it->is_object()) {
            errors.Add(opath, "expected an object of \"Type\" or \"id:Type\" keys");
            return;
        }
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            const std::string& key = entry.key();
            const std::string kpath = detail::Child(opath, key);
            // The key splits at the first colon. "gun/barrel:Light" gives the id "gun/barrel" and
            // the type "Light"; plain "Light" has no id and means the nested template's root.
            const auto colon = key.find(':');
            const std::string id = colon == std::string::npos ? std::string() : key.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
            GameObject* target = id.empty() ? inner.root : Resolve(inner, id);
            if (target == nullptr) {
                errors.Add(kpath, "no object '" + id + "' in the nested template");
                continue;
            }
            Component* component = FindComponent(*target, typeName);
            if (component == nullptr) {
                errors.Add(kpath,
                           "'" + (id.empty() ? target->Name() : id) + "' has no component " + typeName);
                continue;
            }
            // The key was resolved in the inner scope, but references inside the value belong to
            // the template that wrote the override, so they are looked up in the outer one.
            pending.push_back({component, registry.FindFor(*component), &entry.value(), kpath, &outer});
        }
    }

    void ApplyPendingFields() {
        // Queue order decides which value wins when a field is set more than once: a nested
        // template's own fields come first, then the overrides of each template around it,
        // outermost last.
        for (const Pending& p : pending) {
            ReadContext ctx{errors, [scope = p.scope](std::string_view ref) { return Resolve(*scope, ref); },
                            loader,
                            [this](GameObject& o, std::string_view name) { return FindComponent(o, name); }};
            // The cast to void* yields the address of the complete object. The Component part need
            // not sit at its start when a class has several bases, so passing the Component
            // pointer itself could give applyFields a wrong address.
            p.type->applyFields(dynamic_cast<void*>(p.component), *p.fields, ctx, p.path);
        }
    }

    // Runs both passes for the outermost template. Without a root there is nothing to fill in and
    // null is returned; if just some child failed, the fields are still applied, so their errors
    // are collected too.
    GameObject* BuildRoot(const ObjectTemplate& tpl, Transform* parent) {
        Scope& scope = scopes.emplace_back();
        GameObject* root = Build(tpl, tpl.root_, parent, scope, "/object", 1);
        if (root == nullptr) return nullptr;
        // An unnamed root takes the last part of the template's path: "props/crate" gives "crate".
        // Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole
        // path.
        if (!tpl.root_.contains("name") && !tpl.Path().empty())
            root->SetName(tpl.Path().substr(tpl.Path().rfind('/') + 1));
        ApplyPendingFields();
        return root;
    }
};

namespace {
/// Finds the nested "template" nodes of a tree and loads them, keyed by their JSON path.
void LoadNested(ObjectTemplate& owner, const Json& node, const std::string& path,
                const ObjectTemplate::AssetLoader& loader, ContentErrors& errors,
                std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>>& out) {
    // A node that is not an object is passed over without an error here; Build reports it.
    if (!node.is_object()) return;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) {
            errors.Add(detail::Child(path, "template"), "expected a resources path");
            return;
        }
        // The nested template's errors are collected apart, then folded into one message at the
        // node that asked for it. If the loader fails without an error, or returns another kind of
        // asset, the message says it is not an object template.
        ContentErrors nestedErrors(errors.File());
        auto asset = loader ? loader(it->get<std::string>(), nestedErrors) : nullptr;
        auto tpl = std::dynamic_pointer_cast<const ObjectTemplate>(asset);
        if (!tpl) {
            errors.Add(detail::Child(path, "template"),
                       "cannot use template '" + it->get<std::string>() + "': " +
                           (nestedErrors.Ok() ? std::string("it is not an object template")
                                              : nestedErrors.Summary()));
            return;
        }
        // The key must be formed exactly as Build forms its path, for instance
        // "/object/children/2", or Build will not find the template.
        out[path] = std::move(tpl);
        return;
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (std::size_t i = 0; i < it->size(); ++i)
            LoadNested(owner, (*it)[i], detail::Child(detail::Child(path, "children"), i), loader, errors,
                       out);
}
}  // namespace

// Checks the document in stages, each relying on the one before: its shape, its nesting depth, its
// nested templates, then a trial build. An error at any stage gives null. The registry is kept by
// pointer and must outlive the template.
std::shared_ptr<ObjectTemplate> ObjectTemplate::Create(const Json& document, const TypeRegistry& registry,
                                                       AssetLoader loader, ContentErrors& errors) {
    if (!document.is_object() || !document.contains("object")) {
        errors.Add("", "an object template is { \"object\": { ... } }");
        return nullptr;
    }
    // This has to precede LoadNested, which recurses once per level of children.
    if (!CheckJsonDepth(document, kMaxJsonDepth, "", errors)) return nullptr;
    auto tpl = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    // The template keeps its own copy, so the pointers a build takes into the JSON do not depend
    // on the caller's document.
    tpl->root_ = document["object"];
    tpl->registry_ = &registry;
    tpl->loader_ = std::move(loader);
    LoadNested(*tpl, tpl->root_, "/object", tpl->loader_, errors, tpl->nested_);
    if (!errors.Ok()) return nullptr;

    // Build it once, inactive, in a world of its own: every problem an instance could meet shows now.
    World scratch;
    GameObject& holder = scratch.CreateGameObject("TemplateCheck");
    // OnCreate waits until an object is active in the hierarchy, so under an inactive parent the
    // trial components are built and filled without their lifecycle hooks running.
    holder.SetActive(false);
    {
        World::ConstructionScope scope(scratch);
        TemplateBuilder builder{scratch, registry, errors, tpl->loader_, {}, {}};
        builder.BuildRoot(*tpl, &holder.GetTransform());
    }
    if (!errors.Ok()) return nullptr;
    return tpl;
}

// Builds a new copy of the tree under `parent` and returns its root, or null after logging the
// errors. It is all or nothing: a single error discards the whole tree.
GameObject* ObjectTemplate::Instantiate(World& world, Transform* parent) const {
    ContentErrors errors(Path());
    GameObject* root = nullptr;
    {
        World::ConstructionScope scope(world);
        TemplateBuilder builder{world, *registry_, errors, loader_, {}, {}};
        root = builder.BuildRoot(*this, parent);
        if (!errors.Ok() && root != nullptr) {
            // A root can exist although a child or a field failed, so the partial tree is removed
            // here, before the construction scope closes.
            world.DestroyImmediate(*root);
            root = nullptr;
        }
    }
    if (!errors.Ok()) errors.Log("ObjectTemplate", "Instantiate");
    return root;
}

}  // namespace engine
