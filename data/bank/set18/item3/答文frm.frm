VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "二分查找"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   840
      TabIndex        =   0
      Text            =   ""
      Top             =   600
      Width           =   3015
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   1680
      TabIndex        =   1
      Top             =   1680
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
    Dim a(1 To 100) As Integer, i As Integer, j As Integer, t As Integer
    Dim lo As Integer, hi As Integer, m As Integer, k As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 100
        Input #1, a(i)
    Next i
    Close #1
    For i = 1 To 99
        For j = i + 1 To 100
            If a(i) > a(j) Then
                t = a(i): a(i) = a(j): a(j) = t
            End If
        Next j
    Next i
    lo = 1
    hi = 100
    k = 0
    Do While lo <= hi
        m = (lo + hi) \ 2
        If a(m) = 647 Then
            k = m
            Exit Do
        ElseIf a(m) < 647 Then
            lo = m + 1
        Else
            hi = m - 1
        End If
    Loop
    Text1.Text = k
    putdata "out3.txt", k
End Sub
