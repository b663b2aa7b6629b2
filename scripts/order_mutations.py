#!/usr/bin/env python3
"""Breaks the frame and lifecycle order on purpose, one change at a time, and reports which tests
fail for each (docs/frame.md keeps the table). Every file is restored after its change.

    python3 scripts/order_mutations.py [index ...]    # after cmake --preset dev
"""
import subprocess, sys, re, os
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
M = [
 ("parent's destroy hook before its children's", 'engine/core/src/World.cpp',
  '''    while (!object.transform_->children_.empty())
        DestroyTree(object.transform_->children_.back()->GetGameObject());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyRequested_ = true;
        SetLive(c, false);  // components added while disabling
        StopRoutines(c);
        if (c.created_) c.OnDestroy();
    }''',
  '''    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyRequested_ = true;
        SetLive(c, false);  // components added while disabling
        StopRoutines(c);
        if (c.created_) c.OnDestroy();
    }
    while (!object.transform_->children_.empty())
        DestroyTree(object.transform_->children_.back()->GetGameObject());''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("no top-down disable before destruction", 'engine/core/src/World.cpp',
  '''    DisableForDestruction(object);
    DestroyTree(object);''', '''    DestroyTree(object);''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("children enabled before their parents", 'engine/core/src/World.cpp',
  '''    MarkActivation(object, activationStack_);
''', '''    MarkActivation(object, activationStack_);
    std::reverse(activationStack_.begin() + static_cast<std::ptrdiff_t>(base), activationStack_.end());
''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("routines stepped before the frame update", 'engine/core/src/WorldFrame.cpp',
  '''    RunFrameList(kUpdateList, [&](Component& c) { c.OnUpdate(frameDelta); });
    for (auto& s : systems_) s->OnUpdate(*this, frameDelta);
    StepRoutines();''', '''    StepRoutines();
    RunFrameList(kUpdateList, [&](Component& c) { c.OnUpdate(frameDelta); });
    for (auto& s : systems_) s->OnUpdate(*this, frameDelta);''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("objects destroyed from a destroy hook left to the next frame", 'engine/core/src/World.cpp',
  '''    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {''',
  '''    if (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("a colour tween's short form starting from white", 'extensions/GradientTweenExtensions.cpp',
  '''start.push_back(gradient.GetColor(static_cast<int>(i)));''', '''start.push_back(engine::Color{});''', 'extensions_tests', 'tests/extensions/extensions_tests'),
 ("a material colour tween's short form starting from white", 'extensions/MaterialTweenExtensions.cpp',
  '''    return TweenColor(tweens, material, propertyId, material->GetColor(propertyId), endValue, duration);''',
  '''    return TweenColor(tweens, material, propertyId, engine::Color{}, endValue, duration);''', 'extensions_tests', 'tests/extensions/extensions_tests'),
 ("a throwing routine no longer logged", 'engine/core/src/Routine.cpp',
  '''        log::Error("Routine", "Step", "a routine threw and was stopped: {}", e.what());''',
  '''        (void)e;''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("an out-of-range layer no longer logged", 'engine/core/src/GameObject.cpp',
  '''        log::Error("GameObject", "SetLayer", "{}: layer {} is outside 0..31; kept {}", name_, layer, layer_);''',
  '''''', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
 ("an event raised on a destroyed subscriber", 'engine/core/include/engine/core/Event.hpp',
  '''            if (h.life && h.life->object == nullptr) continue;
''', '', 'engine_core_tests', 'tests/engine/core/engine_core_tests'),
]
sel = [int(a) for a in sys.argv[1:]] or range(len(M))
survived = []
for i in sel:
    name, path, old, new, target, binary = M[i]
    src = open(path).read()
    assert src.count(old) == 1, name
    open(path, 'w').write(src.replace(old, new))
    try:
        b = subprocess.run(['cmake', '--build', '--preset', 'dev', '-j', '4', '--target', target], capture_output=True, text=True)
        if b.returncode != 0:
            print(f"[{i}] {name}: BUILD FAILED\n{b.stdout[-2000:]}"); continue
        r = subprocess.run(['build/dev/' + binary], capture_output=True, text=True, env=dict(os.environ, SDL_VIDEODRIVER='offscreen'))
        failed = sorted(set(re.findall(r'\[  FAILED  \] ([A-Za-z]\S+)', r.stdout)))
        print(f"[{i}] {name}: {', '.join(failed) if failed else 'NOTHING FAILED'}", flush=True)
        if not failed: survived.append(name)
    finally:
        open(path, 'w').write(src)
sys.exit(1 if survived else 0)
