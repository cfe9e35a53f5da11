VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "单词排序"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "排序"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim w As Variant, i As Integer, j As Integer, k As Integer, t As String
    w = Array("pear", "apple", "orange", "banana", "grape", "cherry", "lemon", "mango")
    For i = 0 To 6
        k = i
        For j = ? To 7
            If ? Then k = j
        Next j
        If k <> i Then
            t = w(i)
            w(i) = ?
            w(k) = t
        End If
    Next i
    Open App.Path & "\out4.txt" For Output As #1
    For i = 0 To 7
        List1.AddItem w(i)
        Print #1, w(i)
    Next i
    Close #1
End Sub
