#!/usr/bin/python3
"""Renders the recipes in content/sounds/sources into the Ogg files that the game plays."""

import argparse

from studio import dsp, library, mastering


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="ASSET", help="such as EFFECT_CHALK; all of them if none is named")
    assets = library.assets(parser.parse_args().names)
    recipes = library.recipes()
    if missing := [asset.name for asset in assets if asset.name not in recipes]:
        raise SystemExit(f"no recipe for {', '.join(missing)}")

    for asset in assets:
        recipe = recipes[asset.name]
        dsp.seed(asset.name)
        sound = mastering.master(asset, recipe, recipe.make())
        asset.write(sound)
        print(f"{asset.name:28} {dsp.duration(sound):6.2f} s", flush=True)


if __name__ == "__main__":
    main()
