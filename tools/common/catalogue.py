"""The course catalogue (src/lesson/catalogue.json) as the data tools walk it."""

from __future__ import annotations

__all__ = ["catalogue_tree"]


def catalogue_tree(cat: dict):
    """(kind, text) for every catalogue row in tree order; books as ("book", title)."""
    def walk(items):
        for item in items:
            if isinstance(item, str):
                yield "book", item
            else:
                yield item["kind"], item["text"]
                yield from walk(item.get("children", []))
    yield from walk(cat["tree"])
