"""Helpers shared by the data tools."""
